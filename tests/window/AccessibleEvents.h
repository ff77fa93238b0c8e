// Accessibility events as a screen reader's bridge gets them, with the text it would read from
// each. Turns the platform's accessibility on while it records, as a running reader does. Its
// users link Qt6::GuiPrivate.
#pragma once

#include <QAccessible>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <vector>

namespace vx::test {

struct Heard {
    QObject* object;
    QAccessible::Event type;
    QString text; // a shown object's name, or an announcement's message
    bool assertive = false;
    QAccessible::Id id = 0; // the object the reader is told of
};

class AccessibleEvents {
public:
    AccessibleEvents() : previous_(QAccessible::installUpdateHandler(record)) {
        current() = this;
        if (QPlatformAccessibility* a = platform()) {
            wasActive_ = a->isActive();
            a->setActive(true);
        }
    }
    ~AccessibleEvents() {
        if (QPlatformAccessibility* a = platform()) a->setActive(wasActive_);
        QAccessible::installUpdateHandler(previous_);
        current() = nullptr;
    }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    int count(QObject* o, QAccessible::Event type) const {
        int n = 0;
        for (const Heard& h : heard) n += h.object == o && h.type == type;
        return n;
    }
    // The lines an announcer has said since recording began, as a reader gets them: an
    // announcement each where Qt has them (6.8), else the notification shown again.
    int linesSaid(QObject* announcer) const {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        return count(announcer, QAccessible::Announcement);
#else
        return count(announcer, QAccessible::ObjectShow);
#endif
    }
    std::vector<Heard> heard;

private:
    static AccessibleEvents*& current() {
        static AccessibleEvents* c = nullptr;
        return c;
    }
    static QPlatformAccessibility* platform() {
        QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
        return integration ? integration->accessibility() : nullptr;
    }
    static void record(QAccessibleEvent* e) {
        if (!current()) return;
        Heard h{e->object(), e->type(), {}};
        QAccessibleInterface* told = e->accessibleInterface();
        if (told) h.id = QAccessible::uniqueId(told);
        if (e->type() == QAccessible::ObjectShow) h.text = told->text(QAccessible::Name);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (e->type() == QAccessible::Announcement) {
            const auto* a = static_cast<QAccessibleAnnouncementEvent*>(e);
            h.text = a->message();
            h.assertive = a->politeness() == QAccessible::AnnouncementPoliteness::Assertive;
        }
#endif
        current()->heard.push_back(h);
    }

    QAccessible::UpdateHandler previous_;
    bool wasActive_ = false;
};

} // namespace vx::test
