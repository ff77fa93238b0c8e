// The Motif window-manager hints, which X window managers read for the functions they offer.
#include "platform/WindowHints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace vx {

namespace {

constexpr uint32_t kHintsFunctions = 1u << 0;
constexpr uint32_t kFunctionAll = 1u << 0;
constexpr uint32_t kFunctionMove = 1u << 2;

struct MotifHints {
    uint32_t flags = 0;
    uint32_t functions = 0;
    uint32_t decorations = 0;
    int32_t inputMode = 0;
    uint32_t status = 0;
};

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// Watches a window for its first exposure. Qt draws an exposed widget window while it handles
// the exposure, so a call queued from here runs once that drawing has gone to the X server.
class FirstDrawing final : public QObject {
public:
    FirstDrawing(QWindow* window, std::function<void()> then) : QObject(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window->isExposed() && then_) {
            QMetaObject::invokeMethod(window, std::move(then_), Qt::QueuedConnection);
            then_ = nullptr;
            window->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

void afterFirstDrawing(QWidget* window, std::function<void()> then) {
    if (!window || !then) return;
    QWindow* handle = window->window()->windowHandle();
    if (handle && !handle->isExposed()) {
        new FirstDrawing(handle, std::move(then));
        return;
    }
    // Already on the screen, or never to be: nothing to wait for.
    QMetaObject::invokeMethod(window, std::move(then), Qt::QueuedConnection);
}

void forbidMove(QWidget* window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!window || !x11 || !x11->connection()) return;
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId()); // creates the native window with Qt's hints
    const xcb_atom_t hintsAtom = atom(c, "_MOTIF_WM_HINTS");
    if (hintsAtom == XCB_ATOM_NONE) return;

    // Qt's own hints (decorations, close box) stay; only the move function goes.
    MotifHints hints;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, hintsAtom, hintsAtom, 0, 5), nullptr);
    if (reply && xcb_get_property_value_length(reply) == static_cast<int>(sizeof hints))
        std::memcpy(&hints, xcb_get_property_value(reply), sizeof hints);
    std::free(reply);
    if (!(hints.flags & kHintsFunctions)) {
        hints.flags |= kHintsFunctions;
        hints.functions = kFunctionAll | kFunctionMove; // "all" with a bit set means all but that one
    } else if (hints.functions & kFunctionAll) {
        hints.functions |= kFunctionMove;
    } else {
        hints.functions &= ~kFunctionMove;
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, hintsAtom, hintsAtom, 32, 5, &hints);
    xcb_flush(c);
}

} // namespace vx
