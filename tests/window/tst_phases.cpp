// The game's phase rules the main window: the shortcuts of greyed-out menus, drops on the board,
// the clock of a new level.
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "windows/side/FormResultat.h"
#include "windows/side/FormOption.h"
#include "windows/side/FormWin.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace vx;
using namespace vx::test;

namespace {

// A started main window with one unplayed grid in each of the four level tables.
struct Tables : Harness {
    Tables() {
        for (int n = 1; n <= 4; ++n) writeGrids(QStringLiteral("Level%1.dat").arg(n), kAllSkulls);
        start();
    }
    QByteArray tables() const {
        QByteArray all;
        for (int n = 1; n <= 4; ++n) all += read(QStringLiteral("Level%1.dat").arg(n)) + '|';
        return all;
    }
};

bool dragEnters(PictureBox* cell, const QMimeData* mime) {
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &enter);
    return enter.isAccepted();
}

// A drag that enters the cell and is let go there.
bool drops(PictureBox* cell, const QMimeData* mime) {
    dragEnters(cell, mime);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &drop);
    QCoreApplication::processEvents(); // the drop's work is queued after the drag
    return drop.isAccepted();
}

} // namespace

class PhasesTest : public QObject {
    Q_OBJECT
private slots:
    void fileMenuKeysDoNothingInTheEditor_data();
    void fileMenuKeysDoNothingInTheEditor();
    void configKeyDoesNothingDuringAGame();
    void dropsComeOnlyFromThisGameWhileTheButtonIsInUse();
    void aNewLevelRestartsTheClock();
};

void PhasesTest::fileMenuKeysDoNothingInTheEditor_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (int n = 0; n < 4; ++n)
        QTest::newRow(qPrintable(QStringLiteral("F%1").arg(n + 1))) << int(Qt::Key_F1 + n) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+E") << int(Qt::Key_E) << int(Qt::ControlModifier);
}

void PhasesTest::fileMenuKeysDoNothingInTheEditor() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Tables h;
    FormStart& m = *h.main;
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QSignalSpy ended(&m, &FormStart::ended);
    parts(m).MnuCreateItem->trigger();
    m.Cell_DragDrop(0, 2);
    const QByteArray before = h.tables();

    QTest::keyClick(&m, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QVERIFY(h.messages.texts.isEmpty()); // no level message
    QCOMPARE(ended.count(), 0);
    QCOMPARE(h.tables(), before); // no grid used up
    QCOMPARE(h.shared.phase(), Phase::Editing);
    QCOMPARE(h.shared.board().PlayerGrid[0], 2);
    QVERIFY(!menuShown(parts(m).FileMenu));
    QVERIFY(parts(m).MnuStopItem->isEnabled());
    QVERIFY(!parts(m).Timer1->isActive());
    // Abort then leaves a board between games, the clock stopped.
    QTest::keyClick(&m, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(h.shared.phase(), Phase::NoGame);
    QVERIFY(!parts(m).Timer1->isActive());
    QVERIFY(!parts(m).Frame1->isEnabled());
}

void PhasesTest::configKeyDoesNothingDuringAGame() {
    Tables h;
    FormStart& m = *h.main;
    QVERIFY(QTest::qWaitForWindowActive(&m));
    h.shared.chooseDataPath(h.dir.filePath(QStringLiteral("data")).toStdString());
    QVERIFY(QDir(h.dir.path()).mkdir(QStringLiteral("data")));
    h.writeGrids(QStringLiteral("data/Level1.dat"), kAllSkulls);
    const std::string dataPath = PlayAccess::dataPath(h.shared);
    parts(m).MnuLevelItem[0]->trigger();

    QTest::keyClick(&m, Qt::Key_F9, Qt::ShiftModifier);
    QVERIFY(!parts(m).formOption.loaded());
    QCOMPARE(PlayAccess::dataPath(h.shared), dataPath); // the game's scores go where its grids came from
    QVERIFY(m.isEnabled());
    QVERIFY(parts(m).Timer1->isActive());

    // The reveal's key still works during a game, and after the game the Config key opens Options.
    QTest::keyClick(&m, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(PlayAccess::gridLoaded(h.shared), kFalse);
    m.Solution_Click();
    parts(m).formResultat.get()->close();
    if (parts(m).formWin.get()) parts(m).formWin.get()->close();
    QTest::keyClick(&m, Qt::Key_F9, Qt::ShiftModifier);
    QVERIFY(parts(m).formOption.loaded());
    parts(m).formOption.get()->close();
}

void PhasesTest::dropsComeOnlyFromThisGameWhileTheButtonIsInUse() {
    Tables h;
    FormStart& m = *h.main;
    std::unique_ptr<QMimeData> motif(makeButtonMime(1));
    std::unique_ptr<QMimeData> hint(makeButtonMime(kHintPicture));
    std::unique_ptr<QMimeData> otherCopy(makeButtonMime(1, QCoreApplication::applicationPid() + 1));

    // Between games the motif frame is out of use: nothing lands.
    QVERIFY(!dragEnters(parts(m).Cell[0], motif.get()));
    QVERIFY(!drops(parts(m).Cell[0], motif.get()));
    QCOMPARE(h.shared.board().PlayerGrid[0], kEmpty);

    // In the editor the motifs land, the hint does not.
    parts(m).MnuCreateItem->trigger();
    QVERIFY(dragEnters(parts(m).Cell[0], motif.get()));
    QVERIFY(drops(parts(m).Cell[0], motif.get()));
    QCOMPARE(h.shared.board().PlayerGrid[0], 1);
    QVERIFY(!dragEnters(parts(m).Cell[1], hint.get()));
    QVERIFY(!drops(parts(m).Cell[1], hint.get()));
    QCOMPARE(h.shared.board().PlayerGrid[1], kEmpty);
    parts(m).MnuStopItem->trigger();

    // During a game both land, but never a button dragged out of another copy of the game.
    parts(m).MnuLevelItem[0]->trigger();
    QCOMPARE(h.shared.phase(), Phase::Playing);
    QVERIFY(!dragEnters(parts(m).Cell[2], otherCopy.get()));
    QVERIFY(!drops(parts(m).Cell[2], otherCopy.get()));
    QCOMPARE(h.shared.board().PlayerGrid[2], kEmpty);
    QVERIFY(drops(parts(m).Cell[3], hint.get()));
    QCOMPARE(h.shared.board().PlayerGrid[3], kHinted);
    QCOMPARE(parts(m).PointS->text(), QStringLiteral("-20"));

    // After the bulb the board takes nothing more.
    m.Solution_Click();
    parts(m).formResultat.get()->close();
    const auto scored = h.shared.board().PlayerGrid;
    QVERIFY(!drops(parts(m).Cell[4], motif.get()));
    QCOMPARE(h.shared.board().PlayerGrid, scored);
}

void PhasesTest::aNewLevelRestartsTheClock() {
    Tables h;
    FormStart& m = *h.main;
    parts(m).MnuLevelItem[0]->trigger();
    QVERIFY(parts(m).Timer1->isActive());
    // Let the running clock's next tick draw near ...
    QTRY_VERIFY(parts(m).Timer1->remainingTime() < 700);
    const int dueBefore = parts(m).Timer1->remainingTime();
    // ... the clock stands still while the next level's message is read ...
    bool stillWhileOpen = false;
    h.messages.whileOpen = [&](const QString&) { stillWhileOpen = !parts(m).Timer1->isActive(); };
    parts(m).MnuLevelItem[1]->trigger();
    QVERIFY(stillWhileOpen);
    // ... and the new game's clock starts its second afresh once the message is gone (no event
    // ran in between, so only a restart moves the next tick further away).
    QVERIFY(parts(m).Timer1->isActive());
    QCOMPARE(parts(m).Timer1->interval(), 1000);
    QVERIFY2(parts(m).Timer1->remainingTime() > dueBefore,
             qPrintable(QStringLiteral("%1 ms left, %2 before the message").arg(parts(m).Timer1->remainingTime()).arg(dueBefore)));
    QCOMPARE(parts(m).Temps->text(), QStringLiteral("00:00:00"));
}

VORNIX_WINDOW_TEST(PhasesTest)
#include "tst_phases.moc"
