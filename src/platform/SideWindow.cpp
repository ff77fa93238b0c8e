// Opening and closing a side window over the main window.
#include "platform/SideWindow.h"

#include <QKeyEvent>

namespace vx {

SideWindow::SideWindow(MainWindow& main, Qt::WindowFlags flags, SideRules rules)
    : Form(&main.widget(), flags), main_(main), rules_(rules) {}

void SideWindow::open() {
    RaiseWindow(this);
    activateWindow();
}

void SideWindow::keyPressEvent(QKeyEvent* event) {
    // A control that has a use for Escape keeps it; the others pass it up to the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    Form::keyPressEvent(event);
}

void SideWindow::Form_QueryUnload() {
    closing();
    main_.sideWindowClosed(*this);
    RaiseWindow(this);
    hide();
    if (rules_.parksFocus) main_.parkFocus();
    if (rules_.redrawsBoard) {
        main_.Refresh();
        main_.RedrawBoard();
    }
    closed();
}

} // namespace vx
