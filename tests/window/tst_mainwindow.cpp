// The main window: menus, places, the board's clicks and drops, tiles, Escape, exit.
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "platform/Art.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace vx;
using namespace vx::test;

// The slots that need a window each build their own Harness or StartedGame, so no window state
// carries from one slot to the next. The clouds check needs no window at all and only paints into
// plain images.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void menusHaveTheirCaptionsShortcutsAndStates();
    void controlsSitAtTheirPlaces();
    void startUpLeavesTheBoardTiledAndTheFrameDisabled();
    void clickClearsACellAndParksTheFocus();
    void droppedMotifPaintsTheCell();
    void backgroundTilesShowAndRetileTheBoard();
    void escapeHidesTheTilesOtherKeysDoNothing();
    void exitAndCloseBoxEndTheProgram();
    void disabledWindowIgnoresShortcuts();
    void cloudsShowWholeInWindowsOfAnySize();
};

void MainWindowTest::menusHaveTheirCaptionsShortcutsAndStates() {
    Harness h;
    FormStart& m = h.start();
    // Each Row pairs an expected caption, shortcut and enabled state with the values read from the
    // widget. This lets a single loop check menus and actions alike.
    struct Row {
        QString caption;
        QString actual;
        QKeySequence key;
        QKeySequence actualKey;
        bool enabled;
        bool actualEnabled;
    };
    // The action's text, shortcut and enabled flag are read when the row is built, which is right
    // after start-up.
    auto item = [](QAction* a, const char* caption, QKeySequence key, bool enabled) {
        return Row{caption, a->text(), key, a->shortcut(), enabled, a->isEnabled()};
    };
    // A menu has no shortcut, so both key fields stay empty and compare equal. Its state comes
    // from menuShown rather than from isEnabled.
    auto menu = [&](QMenu* mn, const char* caption, bool enabled) {
        return Row{caption, mn->title(), {}, {}, enabled, menuShown(mn)};
    };
    // Only entries 0 and 3 of MnuLItem and MnuLev are checked. The Save menu and the Abort item
    // are the only rows expected to be disabled right after start-up.
    const Row rows[] = {
        menu(parts(m).FileMenu, "&File", true),
        menu(parts(m).MnuNew, "&New", true),
        item(parts(m).MnuLevelItem[0], "Level 1", QKeySequence(Qt::Key_F1), true),
        item(parts(m).MnuLevelItem[1], "Level 2 ", QKeySequence(Qt::Key_F2), true),
        item(parts(m).MnuLevelItem[2], "Level 3", QKeySequence(Qt::Key_F3), true),
        item(parts(m).MnuLevelItem[3], "Level 4", QKeySequence(Qt::Key_F4), true),
        menu(parts(m).MnuScoreItem, "&Score", true),
        item(parts(m).MnuLItem[0], "Level 1", {}, true),
        item(parts(m).MnuLItem[3], "Level 4", {}, true),
        item(parts(m).MnuExitItem, "&Exit", QKeySequence(Qt::CTRL | Qt::Key_E), true),
        menu(parts(m).MnuPatern, "&Vornix", true),
        item(parts(m).MnuCreateItem, "&Create", QKeySequence(Qt::CTRL | Qt::Key_C), true),
        menu(parts(m).MnuSaveItem, "&Save", false),
        item(parts(m).MnuLev[0], "Level 1", QKeySequence(Qt::CTRL | Qt::Key_F1), true),
        item(parts(m).MnuLev[3], "Level 4", QKeySequence(Qt::CTRL | Qt::Key_F4), true),
        item(parts(m).MnuStopItem, "&Abort", QKeySequence(Qt::CTRL | Qt::Key_A), false),
        menu(parts(m).MnuOption, "&Option", true),
        item(parts(m).MnuPaternItem, "&Background", QKeySequence(Qt::CTRL | Qt::Key_B), true),
        item(parts(m).MnuCheatItem, "&I' ll Cheat", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1), true),
        item(parts(m).MnuSaveOptItem, "&Config", QKeySequence(Qt::SHIFT | Qt::Key_F9), true),
        menu(parts(m).MnuHelp, "&Help", true),
        item(parts(m).MnuHowItem, "How &To Play ?", QKeySequence(Qt::Key_F6), true),
        item(parts(m).MnuAboutItem, "&About", QKeySequence(Qt::Key_F7), true),
    };
    for (const Row& r : rows) {
        QCOMPARE(r.actual, r.caption);
        QCOMPARE(r.actualKey, r.key);
        // The caption is passed as the failure text so a failing row can be identified; a bare
        // bool comparison would not say which row failed.
        QVERIFY2(r.actualEnabled == r.enabled, qPrintable(r.caption));
    }
    // Top-level order of the menu bar.
    const auto bar = m.menuBar()->actions();
    // The bar must have exactly four top-level entries, and the second must carry the caption of
    // the MnuPatern menu.
    QCOMPARE(bar.size(), 4);
    QCOMPARE(bar[1]->text(), QStringLiteral("&Vornix"));
    QCOMPARE(m.windowTitle(), QStringLiteral("Vornix"));
    // The bar stays in the window, also on a desktop with a global menu bar.
    QVERIFY(!m.menuBar()->isNativeMenuBar());
}

void MainWindowTest::controlsSitAtTheirPlaces() {
    Harness h;
    FormStart& m = h.start();
    // The central widget is fixed at 377 by 475 pixels, and every control below is checked against
    // exact pixel geometry.
    QCOMPARE(m.centralWidget()->size(), QSize(377, 475));
    QCOMPARE(parts(m).Frame1->geometry(), QRect(32, 72, 313, 65));
    QCOMPARE(parts(m).Frame2->geometry(), QRect(64, 152, 255, 265));
    // The Motif boxes inside Frame1 step 52 pixels apart: Motif[0] is at x=8, and 8 + 4*52 = 216
    // for Motif[4].
    QCOMPARE(parts(m).Motif[0]->geometry(), QRect(8, 16, 41, 41));
    QCOMPARE(parts(m).Motif[4]->geometry(), QRect(216, 16, 41, 41));
    QCOMPARE(parts(m).Solution->geometry(), QRect(264, 16, 41, 41));
    QCOMPARE(parts(m).Cell[0]->geometry(), QRect(8, 16, 41, 41));
    // The cells form six per row with a 40-pixel step for 41-pixel boxes, so neighbours overlap by
    // one pixel. Cell[7] is row 1, column 1, so it sits at (8+40, 16+40) = (48, 56). Cell[35] is
    // row 5, column 5, so it sits at (208, 216).
    QCOMPARE(parts(m).Cell[7]->geometry(), QRect(48, 56, 41, 41));
    QCOMPARE(parts(m).Cell[35]->geometry(), QRect(208, 216, 41, 41));
    QCOMPARE(parts(m).ComMotif[3]->geometry(), QRect(328, 224, 41, 41));
    QCOMPARE(parts(m).PointS->geometry(), QRect(72, 432, 105, 25));
    QCOMPARE(parts(m).Temps->geometry(), QRect(208, 432, 105, 25));
    QCOMPARE(parts(m).French->geometry(), QRect(40, 48, 26, 20));
    QCOMPARE(parts(m).English->geometry(), QRect(312, 48, 27, 20));
    QCOMPARE(parts(m).Motif[1]->toolTip(), QStringLiteral(" Drag me into the grid"));
    QCOMPARE(parts(m).Motif[4]->toolTip(), QStringLiteral(" Hint cost 20 points!"));
    QCOMPARE(parts(m).French->toolTip(), QStringLiteral(" Version Francisée "));
    // Timer1 is set to 1000 ms, but the next test shows that it is not running at start-up.
    QCOMPARE(parts(m).Timer1->interval(), 1000);
}

void MainWindowTest::startUpLeavesTheBoardTiledAndTheFrameDisabled() {
    Harness h;
    FormStart& m = h.start();
    QVERIFY(m.isVisible());
    QVERIFY(parts(m).Frame2->isVisible());
    // At start-up Frame1 is disabled, Timer1 is stopped, and the score and time labels show zeros.
    QVERIFY(!parts(m).Frame1->isEnabled());
    QVERIFY(!parts(m).Timer1->isActive());
    QCOMPARE(parts(m).PointS->text(), QStringLiteral("000"));
    QCOMPARE(parts(m).Temps->text(), QStringLiteral("00:00:00"));
    // Every cell must hold the same tile 1 Picture object. This is pointer equality, not just
    // equal pixels, and no cell may have a painted overlay.
    const Picture* tile1 = Art::get().tilePicture(1);
    QVERIFY(tile1);
    for (auto* c : parts(m).Cell) {
        QCOMPARE(c->content().picture, tile1);
        QVERIFY(c->content().painted.isEmpty());
    }
    // At first the data path equals the start path, and that path ends in a slash.
    QCOMPARE(PlayAccess::dataPath(h.shared), h.shared.startPath());
    QVERIFY(h.shared.startPath().ends_with('/'));
    QCOMPARE(h.shared.language(), Lang::English);
    // Start-up must not raise any message.
    QVERIFY(h.messages.texts.isEmpty());
}

void MainWindowTest::clickClearsACellAndParksTheFocus() {
    Harness h;
    FormStart& m = h.start();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    parts(m).MnuCreateItem->trigger(); // the editor: the motifs can be dropped
    // Cell_DragDrop(3, 1) puts motif 1 into cell 3 directly, which gives the later click exactly
    // one overlay to clear.
    m.Cell_DragDrop(3, 1);
    QCOMPARE(parts(m).Cell[3]->content().painted.size(), 1);
    // Focus is first placed on Motif[0]. Otherwise the final check could not tell whether the
    // click moved focus to French or focus was already there.
    parts(m).Motif[0]->setFocus();
    QTest::mouseClick(parts(m).Cell[3], Qt::LeftButton);
    // A single left click both sets PlayerGrid[3] to kEmpty and removes the cell's overlay.
    QCOMPARE(h.shared.board().PlayerGrid[3], kEmpty);
    QVERIFY(parts(m).Cell[3]->content().painted.isEmpty());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(parts(m).French));
}

void MainWindowTest::droppedMotifPaintsTheCell() {
    Harness h;
    FormStart& m = h.start();
    parts(m).MnuCreateItem->trigger(); // the editor: the motifs can be dropped
    PictureBox* cell = parts(m).Cell[14];
    // makeButtonMime(2) builds the data that a drag of motif 2 carries. The enter event is sent
    // and must be accepted before the drop, in the same order as a real drag.
    std::unique_ptr<QMimeData> mime(makeButtonMime(2));
    const QPointF at(20, 20);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &drop);
    QVERIFY(drop.isAccepted());
    QCoreApplication::processEvents(); // the drop's work is queued after the drag
    // After the queued work runs, PlayerGrid[14] holds 2 and the cell's overlay list holds exactly
    // overlay(2), nothing more.
    QCOMPARE(h.shared.board().PlayerGrid[14], 2);
    QCOMPARE(cell->content().painted, QVector<const Picture*>{Art::get().overlay(2)});

    // Data that is not a game button is refused.
    QMimeData other;
    // Plain text "2" carries the same number but not the button's format, so the enter event is
    // left unaccepted.
    other.setText(QStringLiteral("2"));
    QDragEnterEvent foreign(at.toPoint(), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(parts(m).Cell[15], &foreign);
    QVERIFY(!foreign.isAccepted());
}

void MainWindowTest::backgroundTilesShowAndRetileTheBoard() {
    Harness h;
    FormStart& m = h.start();
    // The tile buttons start hidden. Triggering Background a second time must not toggle them off
    // again.
    for (auto* b : parts(m).ComMotif) QVERIFY(!b->isVisible());
    parts(m).MnuPaternItem->trigger();
    parts(m).MnuPaternItem->trigger(); // twice: still shown
    for (auto* b : parts(m).ComMotif) QVERIFY(b->isVisible());
    // Clicking ComMotif[2] does three things: it hides every tile, stores "2" in usePatTag, and
    // gives every cell tilePicture(2).
    QTest::mouseClick(parts(m).ComMotif[2], Qt::LeftButton);
    for (auto* b : parts(m).ComMotif) QVERIFY(!b->isVisible());
    QCOMPARE(h.shared.board().usePatTag, std::string("2"));
    for (auto* c : parts(m).Cell) QCOMPARE(c->content().picture, Art::get().tilePicture(2));
    // The cells really show other pixels.
    const QImage before = parts(m).Cell[0]->grab().toImage();
    parts(m).MnuPaternItem->trigger();
    QTest::mouseClick(parts(m).ComMotif[4], Qt::LeftButton);
    QVERIFY(parts(m).Cell[0]->grab().toImage() != before);
}

void MainWindowTest::escapeHidesTheTilesOtherKeysDoNothing() {
    Harness h;
    FormStart& m = h.start();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    // While the tiles are shown, X and Return must leave them visible.
    parts(m).MnuPaternItem->trigger();
    QTest::keyClick(&m, Qt::Key_X);
    QTest::keyClick(&m, Qt::Key_Return);
    for (auto* b : parts(m).ComMotif) QVERIFY(b->isVisible());
    // Escape sent to the French label with Shift held still hides the tiles, so the modifier does
    // not block the key.
    QTest::keyClick(parts(m).French, Qt::Key_Escape, Qt::ShiftModifier);
    for (auto* b : parts(m).ComMotif) QVERIFY(!b->isVisible());
    QTest::keyClick(&m, Qt::Key_Escape); // with the tiles hidden: nothing happens
    for (auto* b : parts(m).ComMotif) QVERIFY(!b->isVisible());
}

void MainWindowTest::exitAndCloseBoxEndTheProgram() {
    {
        Harness h;
        h.start();
        QSignalSpy ended(h.main.get(), &FormStart::ended);
        int code = -1;
        QTimer::singleShot(0, h.main.get(), [&] { parts(*h.main).MnuExitItem->trigger(); });
        code = QCoreApplication::exec();
        // For both Exit and close(), the loop must return 0 and ended must fire exactly once.
        QCOMPARE(code, 0);
        QCOMPARE(ended.count(), 1);
    }
    {
        Harness h;
        h.start();
        QSignalSpy ended(h.main.get(), &FormStart::ended);
        QTimer::singleShot(0, h.main.get(), [&] { h.main->close(); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(ended.count(), 1);
    }
}

void MainWindowTest::disabledWindowIgnoresShortcuts() {
    // StartedGame(kAllSkulls) gives a window on which F1 produces a message, as the last line
    // shows.
    StartedGame h(kAllSkulls);
    FormStart& m = h.m;
    QVERIFY(QTest::qWaitForWindowActive(&m));
    // While the window is disabled, F1 and Ctrl+B must show no message and must leave the tiles
    // hidden.
    m.setEnabled(false);
    QTest::keyClick(&m, Qt::Key_F1);
    QTest::keyClick(&m, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(h.messages.texts.isEmpty());
    for (auto* b : parts(m).ComMotif) QVERIFY(!b->isVisible());
    m.setEnabled(true);
    // After re-enabling, the window is activated and waited for again so that the next F1 reaches
    // it.
    m.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QTest::keyClick(&m, Qt::Key_F1);
    QCOMPARE(h.messages.texts, QStringList{QStringLiteral(" playing Pattern 1 of 1")});
}

// The clouds are made ready only as far as a window shows them: a window larger than the ones
// before must still get the whole picture, never the smaller part made for them.
void MainWindowTest::cloudsShowWholeInWindowsOfAnySize() {
    // The reference is the texture converted to RGB32, the same format as the target images, so
    // QImage equality compares pixels directly.
    const QImage clouds = QImage(QStringLiteral(":/textures/clouds.png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!clouds.isNull());
    // The sizes run from small, to the main window's own size, to taller, to larger in both
    // directions, and then small again. The last one checks drawing into a smaller window after
    // larger ones.
    const QSize sizes[] = {{120, 90}, {377, 475}, {200, 700}, {700, 1000}, {50, 50}};
    for (const QSize size : sizes) {
        QImage window(size, QImage::Format_RGB32);
        // Magenta marks every pixel that draw leaves untouched.
        window.fill(Qt::magenta);
        {
            QPainter p(&window);
            Art::get().clouds.draw(p, QPoint(0, 0));
        }
        // Only the overlap of the window and the texture is compared. For example, a 50 by 50
        // window compares just the texture's top-left 50 by 50 corner.
        const QRect covered = QRect(QPoint(0, 0), size).intersected(clouds.rect());
        QVERIFY2(window.copy(covered) == clouds.copy(covered),
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        // When the window is wider than the texture, its top-right pixel must stay magenta. This
        // shows the clouds are drawn once at their own size, not stretched or repeated.
        if (size.width() > clouds.width()) QCOMPARE(window.pixel(size.width() - 1, 0), QColor(Qt::magenta).rgb());
    }
}

VORNIX_WINDOW_TEST(MainWindowTest)
#include "tst_mainwindow.moc"
