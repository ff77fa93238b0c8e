// Opening and closing a side window over the main window.
#include "platform/SideWindow.h"

#include "platform/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

#include <utility>

namespace vx {

namespace {

// Tells a screen reader where the focus of a window is once the window is active again. Orca 48
// takes the main window for the active one as soon as the key that closed a side window is
// released, and then says nothing as the main window is activated: without this the player
// would not hear that the game is back.
class FocusTold : public QObject {
public:
    explicit FocusTold(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(QLatin1String(kName));
        window.installEventFilter(this);
    }
    static constexpr const char* kName = "vornixFocusTold";
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            QWidget* focus = window_.focusWidget() ? window_.focusWidget() : &window_;
            QAccessibleEvent told(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&told);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

// A plain top-level widget is a "filler" to a reader, which then takes the window's first frame
// inside for the window and drops its focus events: a side window says it is a window.
QAccessibleInterface* sideWindowFactory(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || className != QLatin1String(SideWindow::staticMetaObject.className()) || !w->isWindow()) return nullptr;
    return new QAccessibleWidget(w, QAccessible::Window);
}

} // namespace

SideWindow::SideWindow(MainWindow& main, Qt::WindowFlags flags, SideRules rules)
    : Form(&main.widget(), flags), main_(main), rules_(rules) {
    static const bool installed = (QAccessible::installFactory(sideWindowFactory), true);
    (void)installed;
}

void SideWindow::open() {
    RaiseWindow(this);
    activateWindow();
}

void SideWindow::sayOnOpening(const QString& line) { openingLine_ = line; }

bool SideWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !openingLine_.isEmpty()) {
        // Queued: the focus inside the window is told as it is activated, and the line follows.
        auto* said = new Announcer(this);
        QMetaObject::invokeMethod(said, [said, line = std::exchange(openingLine_, {})] { said->say(line); },
                                  Qt::QueuedConnection);
    }
    return Form::event(event);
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
    if (QAccessible::isActive() &&
        !main_.widget().findChild<QObject*>(QLatin1String(FocusTold::kName), Qt::FindDirectChildrenOnly))
        new FocusTold(main_.widget());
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
