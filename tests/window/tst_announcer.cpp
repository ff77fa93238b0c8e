// What a screen reader gets of the announcer: each line once, as it is, by the way the Qt in use
// has for it (an announcement from Qt 6.8 on, a notification shown anew before).
#include "AccessibleEvents.h"
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "logic/game/Speech.h"
#include "windows/side/FormWin.h"
#include "platform/Announcer.h"
#include "windows/side/FormHelp.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

using namespace vx;
using vx::test::parts;

class AnnouncerTest : public QObject {
    Q_OBJECT
private slots:
    void eachLineIsHeardOnceAsItIs();
    void linesComeFromTheWindowsStatusLine();
    void theMainWindowsFocusIsToldAgainAfterASideWindow();
    void aWindowsOwnTextIsHeardOnceAsItOpens_data();
    void aWindowsOwnTextIsHeardOnceAsItOpens();
    void theScoreSheetTellsOfNoObjectItThrowsAway();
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
    QCOMPARE(listening.linesSaid(said), 3);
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

// Orca 43 says "notification" before a notification's line, unless the notification sits in a
// status bar: a window's announcers all sit in its one status line, shown with the window (a
// hidden parent would keep the notification from showing). Accessibility is on before they are
// made, as with a reader running; in a window already shown, and in the game's main window.
void AnnouncerTest::linesComeFromTheWindowsStatusLine() {
    test::AccessibleEvents listening;
    QVERIFY2(QAccessible::isActive(), "the platform has no accessibility to turn on");
    QWidget window; // shown before its announcers are made, as a side window makes them
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<Announcer*> made = {new Announcer(&window), new Announcer(&window)};
    test::Harness h;
    h.start();
    const QList<Announcer*> mains = h.main->findChildren<Announcer*>();
    QVERIFY2(!mains.isEmpty(), "the main window has no announcer");

    for (const auto& [owner, announcers] : {std::pair<QWidget*, QList<Announcer*>>{&window, made},
                                            std::pair<QWidget*, QList<Announcer*>>{h.main.get(), mains}}) {
        QAccessibleInterface* statusLine = nullptr;
        for (Announcer* a : announcers) {
            QAccessibleInterface* said = QAccessible::queryAccessibleInterface(a);
            QVERIFY(said);
            QCOMPARE(said->role(), QAccessible::Notification);
            QAccessibleInterface* line = said->parent();
            QVERIFY(line);
            QCOMPARE(line->role(), QAccessible::StatusBar);
            QVERIFY2(!line->state().invisible, "the status line is hidden");
            QVERIFY(line->parent());
            QCOMPARE(line->parent()->object(), owner);
            if (statusLine) QCOMPARE(line->object(), statusLine->object());
            statusLine = line;
        }
    }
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

void AnnouncerTest::aWindowsOwnTextIsHeardOnceAsItOpens_data() {
    QTest::addColumn<bool>("sheet");
    QTest::addColumn<bool>("french");
    QTest::newRow("score sheet") << true << false;
    QTest::newRow("score sheet, in French") << true << true;
    QTest::newRow("name window") << false << false;
    QTest::newRow("name window, in French") << false << true;
}

// The score sheet read whole and the name window's congratulation, from the game: said once as
// the window is first active, after its focus, where lines are announcements (Orca 48 may move
// its focus into the window without presenting it); carried by the focused control where lines
// are notifications (Orca 43 reads it with the focus), and then not said besides.
void AnnouncerTest::aWindowsOwnTextIsHeardOnceAsItOpens() {
    QFETCH(bool, sheet);
    QFETCH(bool, french);
    const Lang lang = french ? Lang::French : Lang::English;
    test::Harness h;
    h.start();
    h.shared.chooseDataPath(h.dir.path().toStdString());
    h.shared.setLanguage(lang);
    test::AccessibleEvents listening;
    QVERIFY2(QAccessible::isActive(), "the platform has no accessibility to turn on");
    SideWindow* window = nullptr;
    QWidget* focus = nullptr;
    QString text;
    if (sheet) {
        FormResultat* s = h.scoreGame(-660);
        QVERIFY(s);
        window = s;
        focus = test::parts(*s).Label10;
        text = QString::fromStdString(sheetTitleLine(h.shared.sheet(), lang));
    } else {
        QVERIFY(h.scoreGame(120));
        FormWin* win = h.closeSheet();
        QVERIFY(win);
        window = win;
        focus = parts(*win).TextName;
        text = QString::fromStdString(congratulationLine(lang));
    }
    test::activateAndSettle(window);
    QCOMPARE(window->focusWidget(), focus);

    // The window's text as heard from the window: each announcement of its own, and each
    // notification of it shown.
    const auto heardFromWindow = [&] {
        QStringList heard;
        const QList<Announcer*> own = window->findChildren<Announcer*>();
        for (const test::Heard& e : listening.heard) {
            const bool fromWindow = std::find(own.begin(), own.end(), e.object) != own.end();
            if (!fromWindow) continue;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            if (e.type == QAccessible::Announcement) heard << e.text;
#endif
            if (e.type == QAccessible::ObjectShow) heard << e.text;
        }
        return heard;
    };
    const QString name = focus->accessibleName(), description = focus->accessibleDescription();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    {
        QTRY_COMPARE(heardFromWindow(), QStringList{text});
        // After the focus inside is told, so that the focus is not read over it.
        size_t focusAt = listening.heard.size(), saidAt = 0;
        for (size_t i = 0; i < listening.heard.size(); ++i) {
            const test::Heard& e = listening.heard[i];
            if (e.type == QAccessible::Focus && e.object == focus && focusAt == listening.heard.size()) focusAt = i;
            if (e.type == QAccessible::Announcement && e.text == text) saidAt = i;
        }
        QVERIFY2(focusAt < saidAt, "the line went out before the focus inside the window was told");
        // The focused control does not say it a second time.
        QVERIFY(!name.contains(text) && !description.contains(text));
        if (sheet) QCOMPARE(name, QStringLiteral("Scores"));
        // Once per opening: the window active again says nothing more.
        test::activateAndSettle(h.main.get());
        test::activateAndSettle(window);
        QCOMPARE(heardFromWindow(), QStringList{text});
    }
#else
    QCOMPARE(sheet ? name : description, text);
    QCOMPARE(heardFromWindow(), QStringList{});
#endif
}

// Each box of the score sheet and its title keep the one accessible object a reader is told of as
// the sheet is built: an object replaced after its text was told leaves the reader working on a
// dead one (Orca 48 then asks about it at length).
void AnnouncerTest::theScoreSheetTellsOfNoObjectItThrowsAway() {
    test::Harness h;
    h.start();
    h.shared.chooseDataPath(h.dir.path().toStdString());
    test::AccessibleEvents listening;
    QVERIFY2(QAccessible::isActive(), "the platform has no accessibility to turn on");
    FormResultat* sheet = h.scoreGame(-660);
    QVERIFY(sheet);
    test::activateAndSettle(sheet);
    auto& p = test::parts(*sheet);
    QWidget* const read[] = {p.Label10, p.TextHint, p.TotHint, p.TextErreur, p.TotFaux, p.TextJuste,
                             p.TotJuste, p.TextPenality, p.TotPenality, p.FinalTotal};
    for (QWidget* w : read) {
        const QAccessible::Id kept = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w));
        int told = 0;
        for (const test::Heard& e : listening.heard) {
            if (e.object != w) continue;
            ++told;
            QVERIFY2(e.id == kept, qPrintable(QStringLiteral("%1 was told of as another object (event %2)")
                                                  .arg(w->accessibleName())
                                                  .arg(int(e.type))));
        }
        QVERIFY2(told > 0, qPrintable(w->accessibleName() + QStringLiteral(": nothing told of it")));
    }
}

VORNIX_WINDOW_TEST(AnnouncerTest)
#include "tst_announcer.moc"
