// Load/unload semantics of the game's windows.
#include "platform/Form.h"

#include "platform/Twips.h"

#include <QCloseEvent>

namespace vx {

Form::Form(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Form::Unload() {
    if (unloading_) return;
    unloading_ = true;
    Form_QueryUnload();
    hide();
    deleteLater();
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();
    Unload();
}

void Form::setClientTwips(int width, int height) { setFixedSize(px(width), px(height)); }

void Form::moveTwips(int left, int top) { move(px(left), px(top)); }

void RaiseWindow(QWidget* window) {
    if (!window) return;
    const bool had = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->show();
    window->raise();
    window->setAttribute(Qt::WA_ShowWithoutActivating, had);
}

Qt::WindowFlags fixedWindowFlags() {
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

Qt::WindowFlags toolWindowFlags() {
    return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

} // namespace vx
