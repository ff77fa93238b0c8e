// Opening and closing a side window over the main window.
#include "platform/SideWindow.h"

namespace vx {

SideWindow::SideWindow(MainWindow& main, Qt::WindowFlags flags, SideRules rules)
    : Form(&main.widget(), flags), main_(main), rules_(rules) {
    if (rules_.pausesClock && main_.clockOn()) {
        main_.setClockOn(false);
        TimerWasOn = -1;
    }
    if (rules_.disablesMain) main_.widget().setEnabled(false);
}

void SideWindow::open() {
    RaiseWindow(this);
    activateWindow();
}

void SideWindow::Form_QueryUnload() {
    closing();
    if (rules_.disablesMain) main_.widget().setEnabled(true);
    if (TimerWasOn == -1) main_.setClockOn(true);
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
