// What a screen reader gets of the announcer: each line once, as it is, by the way the Qt in use
// has for it (an announcement from Qt 6.8 on, a notification shown anew before).
#include "AccessibleEvents.h"
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "platform/Announcer.h"
#include "texts/FormHelp.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>

#include <vector>

using namespace vx;
using vx::test::parts;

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
    test::AccessibleEvents listening;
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
    for (const test::Heard& h : listening.heard) {
        QVERIFY2(h.type != QAccessible::ObjectShow || h.object != said, "the notification showed");
        if (h.type != QAccessible::Announcement) continue;
        QCOMPARE(h.object, said);
        QVERIFY(h.assertive);
        heard << h.text;
    }
    QVERIFY(!said->isVisible());
#else
    // The notification shows anew for each line, named by it as it shows.
    for (const test::Heard& h : listening.heard)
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
    test::AccessibleEvents listening;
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

VORNIX_WINDOW_TEST(AnnouncerTest)
#include "tst_announcer.moc"
