// What a screen reader gets of the announcer: each line once, as it is, by the way the Qt in use
// has for it (an announcement from Qt 6.8 on, a notification shown anew before).
#include "WindowTestSupport.h"

#include "platform/Announcer.h"
#include "texts/FormHelp.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <vector>

using namespace vx;
using vx::test::parts;

namespace {

// An event a reader's bridge gets, with the text it would read from it then.
struct Heard {
    QObject* object;
    QAccessible::Event type;
    QString text;
    bool assertive;
};
std::vector<Heard>* g_heard = nullptr;

void record(QAccessibleEvent* e) {
    if (!g_heard) return;
    Heard h{e->object(), e->type(), {}, false};
    if (e->type() == QAccessible::ObjectShow) h.text = e->accessibleInterface()->text(QAccessible::Name);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (e->type() == QAccessible::Announcement) {
        const auto* a = static_cast<QAccessibleAnnouncementEvent*>(e);
        h.text = a->message();
        h.assertive = a->politeness() == QAccessible::AnnouncementPoliteness::Assertive;
    }
#endif
    g_heard->push_back(h);
}

// The platform's accessibility on, as a running screen reader turns it on, with its events
// recorded.
class Listening {
public:
    Listening() : previous_(QAccessible::installUpdateHandler(record)) {
        g_heard = &heard;
        if (QPlatformAccessibility* a = platform()) {
            wasActive_ = a->isActive();
            a->setActive(true);
        }
    }
    ~Listening() {
        if (QPlatformAccessibility* a = platform()) a->setActive(wasActive_);
        QAccessible::installUpdateHandler(previous_);
        g_heard = nullptr;
    }
    static QPlatformAccessibility* platform() {
        QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
        return integration ? integration->accessibility() : nullptr;
    }
    std::vector<Heard> heard;

private:
    QAccessible::UpdateHandler previous_;
    bool wasActive_ = false;
};

} // namespace

class AnnouncerTest : public QObject {
    Q_OBJECT
private slots:
    void eachLineIsHeardOnceAsItIs();
    void theMainWindowsFocusIsToldAgainAfterASideWindow();
};

// Three lines, the second a repeat of the first (a key pressed again is answered again).
void AnnouncerTest::eachLineIsHeardOnceAsItIs() {
    QWidget window;
    window.resize(200, 100);
    auto* said = new Announcer(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Listening listening;
    QVERIFY2(QAccessible::isActive(), "the platform has no accessibility to turn on");
    const QStringList lines = {QStringLiteral("Row 1, column 1: skull"), QStringLiteral("Row 1, column 1: skull"),
                               QStringLiteral("Points: -20. Time: 00:00:02")};
    for (const QString& line : lines) said->say(line);

    QCOMPARE(said->line(), lines.last());
    QCOMPARE(said->linesSaid(), 3);
    QStringList heard;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // An announcement each, spoken over what the reader was saying; the notification never
    // shows, so no reader says "notification" or reads a stale name.
    for (const Heard& h : listening.heard) {
        QVERIFY2(h.type != QAccessible::ObjectShow || h.object != said, "the notification showed");
        if (h.type != QAccessible::Announcement) continue;
        QCOMPARE(h.object, said);
        QVERIFY(h.assertive);
        heard << h.text;
    }
    QVERIFY(!said->isVisible());
#else
    // The notification shows anew for each line, named by it as it shows.
    for (const Heard& h : listening.heard)
        if (h.type == QAccessible::ObjectShow && h.object == said) heard << h.text;
#endif
    QCOMPARE(heard, lines);
}

// A reader that took the main window for active as the closing key was released hears nothing
// of its activation: the focus there is told again once the main window is active.
void AnnouncerTest::theMainWindowsFocusIsToldAgainAfterASideWindow() {
    test::Harness h;
    h.start();
    h.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.main.get()));
    Listening listening;
    h.main->MnuHowItem_Click();
    QWidget* help = parts(*h.main).formHelp.get();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    const size_t closedAt = listening.heard.size();
    help->close();
    // The window system activates the main window again (offscreen it never lost its activation).
    QEvent activated(QEvent::WindowActivate);
    QCoreApplication::sendEvent(h.main.get(), &activated);
    QObject* focus = h.main->focusWidget() ? static_cast<QObject*>(h.main->focusWidget()) : h.main.get();
    int told = 0;
    for (size_t i = closedAt; i < listening.heard.size(); ++i)
        told += listening.heard[i].type == QAccessible::Focus && listening.heard[i].object == focus;
    QCOMPARE(told, 1);
}

QTEST_MAIN(AnnouncerTest)
#include "tst_announcer.moc"
