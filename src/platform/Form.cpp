// Load/unload semantics of the game's windows.
#include "platform/Form.h"

#include "platform/Twips.h"

#include <QCloseEvent>
#include <QWindow>

namespace vx {

Form::Form(QWidget* owner, Qt::WindowFlags flags) : QWidget(nullptr, flags), owner_(owner ? owner->window() : nullptr) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A top-level window of its own, not a Qt child of its owner: a child window would be
    // disabled with the owner, and the name window must stay usable beside a disabled main
    // window. It goes when the owner goes.
    if (owner_) connect(owner_, &QObject::destroyed, this, [this] { delete this; });
}

void Form::showEvent(QShowEvent* event) {
    // Transient for the owner, so the window manager keeps it above and with it. Set as it
    // first shows: creating the native window earlier would lose the window manager's frame
    // from a frame-relative place.
    if (owner_ && windowHandle() && owner_->windowHandle() && !windowHandle()->transientParent())
        windowHandle()->setTransientParent(owner_->windowHandle());
    QWidget::showEvent(event);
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

void Form::moveTwips(int left, int top) {
    // The client area's corner, whatever frame the window manager adds around it.
    setGeometry(QRect(QPoint(px(left), px(top)), size()));
}

void RaiseWindow(QWidget* window) {
    if (!window) return;
    const bool had = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->show();
    window->raise();
    window->setAttribute(Qt::WA_ShowWithoutActivating, had);
}

QMargins Form::frameOf(const QWidget& window) {
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void Form::moveFrameTwips(int left, int top, const QWidget& framedLike) {
    const QMargins frame = frameOf(framedLike);
    setGeometry(QRect(QPoint(px(left) + frame.left(), px(top) + frame.top()), size()));
}

Qt::WindowFlags fixedWindowFlags() {
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

Qt::WindowFlags dialogWindowFlags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

Qt::WindowFlags toolWindowFlags() {
    return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

} // namespace vx
