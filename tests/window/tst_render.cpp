// What the main window shows is the game. After every event it handles, its own enabled state,
// every menu and item as a player sees it, the motif frame, the hint button and the bulb, the
// clock's timer and the counters are what the game says, whatever side window opened and closed
// before. The seeded walk through all a player can do is tst_soak.
#include "AccessibleEvents.h"
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "windows/main/BoardKeys.h"
#include "windows/side/FormResultat.h"
#include "windows/side/FormOption.h"
#include "windows/side/FormScore.h"
#include "windows/side/FormWin.h"
#include "platform/Announcer.h"
#include "logic/texts/AccessTexts.h"
#include "windows/side/FormAbout.h"
#include "windows/side/FormHelp.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <numeric>
#include <random>

using namespace vx;
using namespace vx::test;

namespace {

QWidget* openKind(FormStart& m, const QString& kind) {
    if (kind == QLatin1String("help")) {
        parts(m).MnuHowItem->trigger();
        return parts(m).formHelp.get();
    }
    if (kind == QLatin1String("About")) {
        parts(m).MnuAboutItem->trigger();
        return parts(m).formAbout.get();
    }
    if (kind == QLatin1String("top-ten list")) {
        parts(m).MnuLItem[0]->trigger();
        return parts(m).formScore.get();
    }
    parts(m).MnuSaveOptItem->trigger();
    return parts(m).formOption.get();
}

} // namespace

class RenderTest : public QObject {
    Q_OBJECT
private slots:
    void menusStayAsTheGameAfterASideWindowCloses_data();
    void menusStayAsTheGameAfterASideWindowCloses();
    void afterTheStartUpIntroSaveIsGrey();
    void aLevelThatDoesNotLoadStopsTheClock();
    void backgroundAndRevealKeysActUnderTheGreyOptionMenu();
    void eachEntryKeepsItsNameWindow();
};

void RenderTest::menusStayAsTheGameAfterASideWindowCloses_data() {
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("window");
    for (const char* w : {"help", "About", "top-ten list"})
        QTest::newRow(qPrintable(QStringLiteral("a game, %1").arg(QLatin1String(w)))) << "a game" << w;
    for (const char* w : {"help", "About", "Options"})
        QTest::newRow(qPrintable(QStringLiteral("the editor, %1").arg(QLatin1String(w)))) << "the editor" << w;
    QTest::newRow("between games, Options") << "between games" << "Options";
}

void RenderTest::menusStayAsTheGameAfterASideWindowCloses() {
    QFETCH(QString, moment);
    QFETCH(QString, window);
    Harness h;
    FormStart& m = h.start();
    if (moment == QLatin1String("a game")) h.runClock();
    if (moment == QLatin1String("the editor")) parts(m).MnuCreateItem->trigger();
    const Phase phase = h.shared.phase();
    QPointer<QWidget> side = openKind(m, window);
    QVERIFY(side);
    QVERIFY(!m.isEnabled());
    QCOMPARE(renderDifferences(h), QString());
    QVERIFY(side->close()); // its close box
    QVERIFY(m.isEnabled());
    QCOMPARE(h.shared.phase(), phase);
    QCOMPARE(renderDifferences(h), QString());
    // Spelled out: what the player sees in each moment.
    if (moment == QLatin1String("a game")) {
        QVERIFY(!menuShown(parts(m).MnuPatern));
        QVERIFY(!menuShown(parts(m).MnuOption));
        QVERIFY(parts(m).Timer1->isActive());
    } else if (moment == QLatin1String("the editor")) {
        QVERIFY(!menuShown(parts(m).FileMenu));
        QVERIFY(menuShown(parts(m).MnuSaveItem));
    } else {
        QVERIFY(!menuShown(parts(m).MnuSaveItem));
    }
}

void RenderTest::afterTheStartUpIntroSaveIsGrey() {
    Harness h;
    FormAbout* about = launchWithIntro(h);
    QVERIFY(about);
    FormStart& m = *h.main;
    QVERIFY(!m.isEnabled());
    QCOMPARE(renderDifferences(h), QString());
    tickIntro(about, 491);
    QVERIFY(!parts(m).formAbout.loaded());
    QVERIFY(m.isEnabled());
    QVERIFY(!menuShown(parts(m).MnuSaveItem));
    QVERIFY(!parts(m).MnuStopItem->isEnabled());
    QCOMPARE(renderDifferences(h), QString());
    // Nor does a shortcut save a grid with no editor running.
    h.writeGrids(QStringLiteral("Level1.dat"), kAllSkulls);
    const QByteArray before = h.read(QStringLiteral("Level1.dat"));
    QTest::keyClick(&m, Qt::Key_F1, Qt::ControlModifier);
    QCOMPARE(h.read(QStringLiteral("Level1.dat")), before);
    QCOMPARE(h.shared.phase(), Phase::NoGame);
}

void RenderTest::aLevelThatDoesNotLoadStopsTheClock() {
    Harness h;
    FormStart& m = h.start();
    h.runClock();
    m.Timer1_Timer();
    QCOMPARE(parts(m).Temps->text(), QStringLiteral("00:00:01"));
    parts(m).MnuLevelItem[1]->trigger(); // no Level2.dat
    QCOMPARE(h.messages.texts.last(), QStringLiteral("Program unable to find the data file."));
    QCOMPARE(h.shared.phase(), Phase::NoGame);
    QVERIFY(!parts(m).Timer1->isActive());
    // Into the editor, where nothing counts either.
    parts(m).MnuCreateItem->trigger();
    QCOMPARE(parts(m).Temps->text(), QStringLiteral("00:00:00"));
    QVERIFY(!parts(m).Timer1->isActive());
    m.Timer1_Timer(); // a tick that was already due
    QCOMPARE(parts(m).Temps->text(), QStringLiteral("00:00:00"));
    QCOMPARE(renderDifferences(h), QString());
}

// The Option menu is grey during a game, itself and its entry; its Background and reveal keys
// still act, as they are meant to.
void RenderTest::backgroundAndRevealKeysActUnderTheGreyOptionMenu() {
    StartedGame h(kAllSkulls);
    FormStart& m = h.m;
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QTest::keyClick(&m, Qt::Key_F1);
    QCOMPARE(h.shared.phase(), Phase::Playing);
    QVERIFY(!menuShown(parts(m).MnuOption));
    QVERIFY(!parts(m).MnuOption->isEnabled());
    QTest::keyClick(&m, Qt::Key_B, Qt::ControlModifier);
    for (auto* b : parts(m).ComMotif) QVERIFY(b->isVisible());
    QTest::keyClick(&m, Qt::Key_Escape);
    QTest::keyClick(&m, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(PlayAccess::gridLoaded(h.shared), kFalse); // revealed
    QCOMPARE(h.shared.board().PlayerGrid[0], 0);
    // Its Config key does not: Options never opens during a game.
    QTest::keyClick(&m, Qt::Key_F9, Qt::ShiftModifier);
    QVERIFY(!parts(m).formOption.loaded());
    QCOMPARE(renderDifferences(h), QString());
}

// Two games whose totals enter the top ten, the second played beside the first's name window:
// each name goes with its own total, the second window opening when the first has gone.
void RenderTest::eachEntryKeepsItsNameWindow() {
    Harness h;
    FormStart& m = h.start();
    h.writeGrids(QStringLiteral("Level1.dat"), kAllSkulls, 2);
    const auto game = [&](int skulls) {
        parts(m).MnuLevelItem[0]->trigger();
        for (int k = 0; k < skulls; ++k) m.Cell_DragDrop(k, 0);
        QTest::mouseClick(parts(m).Solution, Qt::LeftButton);
        QVERIFY(parts(m).formResultat.get());
        parts(m).formResultat.get()->close();
    };
    game(36); // 1440
    QPointer<FormWin> first = parts(m).formWin.get();
    QVERIFY(first);
    game(30); // 1080, while the first name window is open
    QCOMPARE(parts(m).formWin.get(), first.data()); // no second window over the first
    parts(*first).TextName->setText(QStringLiteral("Ada"));
    QTest::mouseClick(parts(*first).Command1, Qt::LeftButton);
    QVERIFY(h.messages.texts.filter(QStringLiteral("stored")).isEmpty());
    FormWin* second = parts(m).formWin.get();
    QVERIFY(second);
    QVERIFY(second != first.data());
    parts(*second).TextName->setText(QStringLiteral("Bob"));
    QTest::mouseClick(parts(*second).Command1, Qt::LeftButton);
    QVERIFY(!parts(m).formWin.loaded());
    QVERIFY(h.messages.texts.filter(QStringLiteral("stored")).isEmpty());
    const QByteArray table = h.read(QStringLiteral("Pts1.Dat"));
    QCOMPARE(entryAt(table, 1).score, int16_t(1440));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(entryAt(table, 1).name.data()), 3), QByteArray("Ada"));
    QCOMPARE(entryAt(table, 2).score, int16_t(1080));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(entryAt(table, 2).name.data()), 3), QByteArray("Bob"));
    QCOMPARE(renderDifferences(h), QString());
}

VORNIX_WINDOW_TEST(RenderTest)
#include "tst_render.moc"
