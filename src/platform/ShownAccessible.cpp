// Accessible boxes in the screen's pixels and menu items named as drawn.
#include "platform/ShownAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace vx {

namespace {

QPointer<QWidget> shownMain;
// Set while the wrapped interface is made, so that the factory then leaves it to the others.
bool makingInner = false;

// Whether any screen is scaled (QT_SCALE_FACTOR, or the desktop's own scale).
bool screensScaled() {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() != 1.0) return true;
    return false;
}

bool inMain(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w == shownMain) return true;
    return false;
}

// The menu or menu bar that shows an action, as Qt's own menu items find their menu.
QWidget* menuOf(QAction* action) {
    for (QObject* o : action->associatedObjects())
        if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o)) return static_cast<QWidget*>(o);
    return nullptr;
}

class ShownInterface : public QAccessibleInterface {
public:
    explicit ShownInterface(QAccessibleInterface* inner) : inner_(inner), innerId_(QAccessible::uniqueId(inner)) {}
    ~ShownInterface() override {
        // The interface wrapped stays in Qt's cache under its own id until this one goes.
        if (QAccessible::accessibleInterface(innerId_) == inner_) QAccessible::deleteAccessibleInterface(innerId_);
    }

    bool isValid() const override { return inner_->isValid(); }
    QObject* object() const override { return inner_->object(); }
    QWindow* window() const override { return inner_->window(); }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return inner_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return inner_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = fromScreenPixels(QPoint(x, y), factor(), origin());
        return inner_->childAt(p.x(), p.y());
    }
    QAccessibleInterface* parent() const override { return inner_->parent(); }
    QAccessibleInterface* child(int index) const override { return inner_->child(index); }
    int childCount() const override { return inner_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return inner_->indexOfChild(child); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            if (auto* action = qobject_cast<QAction*>(object()); action && action->text().contains(QLatin1Char('&'))) {
                const QString name = inner_->text(t);
                return name.isEmpty() ? name : shownText(action->text());
            }
        }
        return inner_->text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override { inner_->setText(t, text); }
    QRect rect() const override { return toScreenPixels(inner_->rect(), factor(), origin()); }
    QAccessible::Role role() const override { return inner_->role(); }
    QAccessible::State state() const override { return inner_->state(); }
    QColor foregroundColor() const override { return inner_->foregroundColor(); }
    QColor backgroundColor() const override { return inner_->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override { return inner_->interface_cast(type); }

private:
    QScreen* screen() const {
        QWindow* w = inner_->window();
        return w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    }
    qreal factor() const {
        QWindow* w = inner_->window();
        QScreen* s = screen();
        return w ? w->devicePixelRatio() : s ? s->devicePixelRatio() : 1.0;
    }
    QPoint origin() const {
        QScreen* s = screen();
        return s ? s->geometry().topLeft() : QPoint();
    }

    QAccessibleInterface* inner_;
    QAccessible::Id innerId_;
};

QAccessibleInterface* shownFactory(const QString&, QObject* object) {
    if (makingInner || !shownMain) return nullptr;
    QAccessibleInterface* inner = nullptr;
    if (auto* action = qobject_cast<QAction*>(object)) {
        // Qt makes a menu item's interface as its menu is asked for the child.
        QWidget* menu = menuOf(action);
        if (!menu || !inMain(menu)) return nullptr;
        const int index = static_cast<int>(menu->actions().indexOf(action));
        QAccessibleInterface* owner = QAccessible::queryAccessibleInterface(menu);
        if (index < 0 || !owner) return nullptr;
        makingInner = true;
        inner = owner->child(index);
        makingInner = false;
    } else if (auto* w = qobject_cast<QWidget*>(object)) {
        // At scale 1 the widgets keep Qt's own interfaces.
        if (!screensScaled() || !inMain(w)) return nullptr;
        makingInner = true;
        inner = QAccessible::queryAccessibleInterface(w);
        makingInner = false;
    }
    return inner && inner->object() == object ? new ShownInterface(inner) : nullptr;
}

} // namespace

QRect toScreenPixels(const QRect& logical, qreal factor, const QPoint& origin) {
    if (factor == 1.0) return logical;
    const QPointF topLeft = QPointF(logical.topLeft() - origin) * factor + QPointF(origin);
    return QRect(topLeft.toPoint(), (QSizeF(logical.size()) * factor).toSize());
}

QPoint fromScreenPixels(const QPoint& native, qreal factor, const QPoint& origin) {
    if (factor == 1.0) return native;
    return (QPointF(native - origin) / factor + QPointF(origin)).toPoint();
}

QString shownText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            shown += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            shown += QLatin1Char('&');
            ++i;
        }
    }
    return shown;
}

void installShownAccessible(QWidget* main) {
    shownMain = main;
    static const bool installed = (QAccessible::installFactory(shownFactory), true);
    (void)installed;
    if (!screensScaled()) return;
    // An interface made for a widget before the factory came (a name set as the window was
    // built) goes, so that the next question makes the one in the screen's pixels. The window
    // is not shown yet: no reader knows of them.
    QList<QWidget*> widgets = main->findChildren<QWidget*>();
    widgets.prepend(main);
    for (QWidget* w : widgets) {
        QAccessibleInterface* old = QAccessible::queryAccessibleInterface(w);
        if (old && !dynamic_cast<ShownInterface*>(old)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
}

} // namespace vx
