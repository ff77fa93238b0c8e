// Windows that are created on first use and destroyed by Unload, with the close request
// (Form_QueryUnload) raised once per unload, whether the title bar or the code unloads.
#pragma once

#include <QPointer>
#include <QWidget>


namespace vx {

class Form : public QWidget {
    Q_OBJECT
public:
    // A top-level window transient for `owner`'s window, destroyed with it.
    explicit Form(QWidget* owner = nullptr, Qt::WindowFlags flags = {});

    // Raises Form_QueryUnload (unless an unload is already under way), hides the window and
    // destroys it once control returns to the event loop. The next use creates a fresh one.
    void Unload();
    bool isUnloading() const { return unloading_; }

    // Sets the client area's size in twips and fixes it.
    void setClientTwips(int width, int height);
    // Places the client area's top-left corner on the screen, in twips.
    void moveTwips(int left, int top);
    // Places the outer frame's top-left corner, in twips, for a window the window manager frames
    // as it frames `framedLike` (shown and framed already).
    void moveFrameTwips(int left, int top, const QWidget& framedLike);
    // The frame the window manager puts around `window`, in pixels (none before it shows).
    static QMargins frameOf(const QWidget& window);

protected:
    // The close request: from the title bar or from Unload. Default: nothing.
    virtual void Form_QueryUnload() {}
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPointer<QWidget> owner_;
    bool unloading_ = false;
};

// The handle of a window: use() creates it on first use (its constructor is its Form_Load);
// after an unload the next use creates it again.
template <class F>
class FormSlot {
public:
    template <class Make>
    F& use(Make make) {
        if (!loaded()) form_ = make();
        return *form_;
    }
    bool loaded() const { return form_ && !form_->isUnloading(); }
    F* get() const { return loaded() ? form_.data() : nullptr; }
    // Whether `window` is this slot's window, loaded or on its way out.
    bool holds(const QWidget* window) const { return form_ && form_.data() == window; }

private:
    QPointer<F> form_;
};

// Top of the stacking order and shown, without activating, moving or resizing it.
void RaiseWindow(QWidget* window);

// Standard window flags of the game's windows: title and close box, no minimise or maximise.
Qt::WindowFlags fixedWindowFlags();
Qt::WindowFlags toolWindowFlags();
// A dialog: transient for its owner under X, title and close box only.
Qt::WindowFlags dialogWindowFlags();

} // namespace vx
