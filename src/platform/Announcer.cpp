// The announcer, and widgets read by their name alone.
#include "platform/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

namespace vx {

namespace {

const char* const kSpokenAsIs = "vornixSpokenAsIs";
const char* const kStatusLine = "vornixStatusLine";

// The window's status line, which holds its announcers. A reader names a notification of a
// status bar by its text alone: Orca 43 says no "notification" before each line.
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StatusBar) {}
};

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* a) : QAccessibleWidget(a, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<Announcer*>(widget())->line() : QString();
    }
};

// An animation is the one role whose focus a reader speaks as its name alone; the widget gives
// no text interface, whose runs some readers read short.
class SpokenAccessible : public QAccessibleWidget {
public:
    explicit SpokenAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Animation) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.focused = widget()->hasFocus();
        return s;
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new AnnouncerAccessible(static_cast<Announcer*>(w));
    if (w->property(kSpokenAsIs).toBool()) return new SpokenAccessible(w);
    if (w->objectName() == QLatin1String(kStatusLine)) return new StatusLineAccessible(w);
    return nullptr;
}

// The factory above, installed once: by the first announcer or spokenAsIs.
void installAccessibleFactories() {
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}

// The window's status line, made with its first announcer (named as it is made, before a reader
// can ask for it): a pixel in the corner that draws nothing and takes no click, shown with the
// window, since only a shown parent lets its notification show; a side window makes announcers
// while it is shown.
QWidget* statusLineOf(QWidget* window) {
    installAccessibleFactories();
    if (auto* line = window->findChild<QWidget*>(QLatin1String(kStatusLine), Qt::FindDirectChildrenOnly)) return line;
    auto* line = new QWidget(window);
    line->setObjectName(QLatin1String(kStatusLine));
    line->setGeometry(0, 0, 1, 1);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->show();
    return line;
}

} // namespace

Announcer::Announcer(QWidget* window) : QWidget(statusLineOf(window)) {
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Announcer::say(const QString& line) {
    line_ = line;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The notification never shows: a reader would say "notification" before the line.
    QAccessibleAnnouncementEvent event(this, line);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    // A reader hears the notification as it shows: hidden first, then shown again.
    hide();
    show();
#endif
}

bool Announcer::focusedNameChangeSpoken() {
    return QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
}

bool Announcer::windowTextsAnnounced() {
    return QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
}

void spokenAsIs(QWidget* w) {
    installAccessibleFactories();
    w->setProperty(kSpokenAsIs, true);
    // An interface made before the mark would stay: it goes, and the next question makes the new
    // one. A reader may have been told of the old one already, hence the mark as the widget is made.
    if (QAccessible::isActive()) {
        if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(w))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
}

} // namespace vx
