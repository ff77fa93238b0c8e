// A game in the main window: level start and its failure, hints, the reveal, the clock, the bulb,
// the score sheet and the marks it leaves.
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "platform/Art.h"
#include "windows/side/FormResultat.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace vx;
using namespace vx::test;

namespace {
// The score sheet the main window holds at this moment, or null while none is loaded.
FormResultat* sheet(Harness& h) { return parts(*h.main).formResultat.get(); }
} // namespace

class GameTest : public QObject {
    Q_OBJECT
private slots:
    void levelStartNamesTheGridAndStartsTheClock();
    void missingTableShowsTheFailureAndStartsNothing();
    void failureMessageFollowsTheLanguage();
    void ticksWhileTheLevelMessageIsOpenAreNotCounted();
    void clockTickShowsTheTimeAndParksTheFocus();
    void twoHintsOnOneCellCostForty();
    void revealNeedsALoadedGrid();
    void revealThenBulbFindsEveryCellRight();
    void scoreSheetShowsTheRowsAndMarksTheBoardWhenClosed();
    void scoreSheetRowLabelsInFrench();
};

// StartedGame is built with kAllMotifs, 12 and 2, and the first level then announces pattern 3 of
// 12, so two grids of that table already count as played before it starts.
void GameTest::levelStartNamesTheGridAndStartsTheClock() {
    StartedGame h(kAllMotifs, 12, 2);
    FormStart& m = h.m;
    parts(m).MnuLevelItem[0]->trigger();
    QCOMPARE(h.messages.texts, QStringList{QStringLiteral(" playing Pattern 3 of 12")});
    QVERIFY(parts(m).Timer1->isActive());
    QVERIFY(parts(m).Frame1->isEnabled());
    QVERIFY(!menuShown(parts(m).MnuPatern));
    QVERIFY(!menuShown(parts(m).MnuOption));
    QVERIFY(menuShown(parts(m).FileMenu));
    QCOMPARE(PlayAccess::gridLoaded(h.shared), kTrue);
    QCOMPARE(PlayAccess::counters(h.shared).CurrentLevel, 1);
    QCOMPARE(h.shared.board().Tag[1], std::string("1"));
    // No cell carries a painted overlay when a game starts.
    for (auto* c : parts(m).Cell) QVERIFY(c->content().painted.isEmpty());
    const QByteArray bytes = h.read(QStringLiteral("Level1.dat"));
    // Byte 72 of each 74-byte record is the played mark: the third record (offset 2 * 74) now
    // holds 255 and the fourth still holds 0, so a start marks only the grid it loads.
    QCOMPARE(static_cast<uint8_t>(bytes[2 * 74 + 72]), uint8_t(255));
    QCOMPARE(static_cast<uint8_t>(bytes[3 * 74 + 72]), uint8_t(0));
}

void GameTest::missingTableShowsTheFailureAndStartsNothing() {
    Harness h;
    FormStart& m = h.start();
    // MnuLevelItem[2] is level 3, for which the start directory holds no table.
    parts(m).MnuLevelItem[2]->trigger();
    QCOMPARE(h.messages.texts, QStringList{QStringLiteral("Program unable to find the data file.")});
    // The failed load still leaves an empty Level3.dat behind, and CurrentLevel takes the level
    // asked for even though no grid loaded.
    QVERIFY(QFile::exists(h.path(QStringLiteral("Level3.dat"))));
    QCOMPARE(QFileInfo(h.path(QStringLiteral("Level3.dat"))).size(), 0);
    QVERIFY(menuShown(parts(m).MnuPatern));
    QVERIFY(menuShown(parts(m).MnuOption));
    QVERIFY(!parts(m).Frame1->isEnabled());
    QVERIFY(!parts(m).Timer1->isActive());
    QCOMPARE(PlayAccess::counters(h.shared).CurrentLevel, 3);
    QCOMPARE(PlayAccess::gridLoaded(h.shared), kFalse);
}

void GameTest::failureMessageFollowsTheLanguage() {
    Harness h;
    h.start();
    h.shared.setLanguage(Lang::French);
    // LoadLevel is called directly with level 4, which has no table, after French is chosen, so
    // the failure text comes from the language then in force.
    h.main->LoadLevel(4);
    QCOMPARE(h.messages.texts, QStringList{QStringLiteral("Le programme ne peut trouver le fichier de données.")});
}

void GameTest::ticksWhileTheLevelMessageIsOpenAreNotCounted() {
    StartedGame h(kAllMotifs, 12, 2);
    FormStart& m = h.m;
    parts(m).MnuLevelItem[0]->trigger();
    // Five ticks of the first game are followed by more ticks that the whileOpen hook fires while
    // the next level's message is shown; the clock must read zero afterwards, so neither batch
    // counts toward the new game.
    for (int i = 0; i < 5; ++i) m.Timer1_Timer();
    h.messages.whileOpen = [&](const QString&) { m.Timer1_Timer(); };
    parts(m).MnuLevelItem[0]->trigger(); // abandons the game under way
    QCOMPARE(PlayAccess::counters(h.shared).Seconds, 0);
    QCOMPARE(parts(m).Temps->text(), QStringLiteral("00:00:00"));
    // The first trigger played pattern 3, so the second starts pattern 4.
    QCOMPARE(h.messages.texts.last(), QStringLiteral(" playing Pattern 4 of 12"));
}

void GameTest::clockTickShowsTheTimeAndParksTheFocus() {
    StartedGame h(kAllMotifs, 12, 2);
    FormStart& m = h.m;
    QVERIFY(QTest::qWaitForWindowActive(&m));
    parts(m).MnuLevelItem[0]->trigger();
    parts(m).PointS->setFocus();
    // 61 ticks give 00:01:01 and one penalty minute, yet the points box stays at 000, so the
    // penalty shows only on the score sheet; the tick also moves focus from PointS to the French
    // flag.
    for (int i = 0; i < 61; ++i) m.Timer1_Timer();
    QCOMPARE(parts(m).Temps->text(), QStringLiteral("00:01:01"));
    QCOMPARE(PlayAccess::counters(h.shared).PenaltyMinutes, 1);
    QCOMPARE(parts(m).PointS->text(), QStringLiteral("000"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(parts(m).French));
}

void GameTest::twoHintsOnOneCellCostForty() {
    StartedGame h(kAllMotifs, 12, 2);
    FormStart& m = h.m;
    parts(m).MnuLevelItem[0]->trigger();
    // Each hint costs 20 points, and a second hint on the same cell is charged again: -20, then
    // -40 and HintCount 2. The cell loses its picture, turns grey (192, 192, 192) and shows the
    // overlay of its hidden motif.
    m.Cell_DragDrop(8, kHintPicture);
    QCOMPARE(parts(m).PointS->text(), QStringLiteral("-20"));
    m.Cell_DragDrop(8, kHintPicture);
    QCOMPARE(parts(m).PointS->text(), QStringLiteral("-40"));
    QCOMPARE(PlayAccess::counters(h.shared).HintCount, 2);
    QCOMPARE(parts(m).Cell[8]->content().picture, static_cast<const Picture*>(nullptr));
    QCOMPARE(parts(m).Cell[8]->content().back, QColor(192, 192, 192));
    QCOMPARE(parts(m).Cell[8]->content().painted, QVector<const Picture*>{Art::get().overlay(grid(kAllMotifs)[8])});
    m.Cell_Click(8); // a hinted cell stays
    QCOMPARE(h.shared.board().PlayerGrid[8], kHinted);
}

void GameTest::revealNeedsALoadedGrid() {
    StartedGame h(kAllMotifs, 12, 2);
    FormStart& m = h.m;
    // Before any level starts, the reveal only reports that no grid is loaded.
    parts(m).MnuCheatItem->trigger();
    QCOMPARE(h.messages.texts, QStringList{QStringLiteral("No Grid Loaded !!")});
    parts(m).MnuLevelItem[0]->trigger();
    // During a game the Option menu is greyed out, yet its shortcut still reveals.
    QVERIFY(QTest::qWaitForWindowActive(&m));
    // Ctrl+Shift+F1 reveals although the menu is greyed. Afterwards gridLoaded is kFalse and cell
    // 1 shows the overlay of motif 1, so a second reveal again reports no grid.
    QTest::keyClick(&m, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(PlayAccess::gridLoaded(h.shared), kFalse);
    QCOMPARE(parts(m).Cell[1]->content().painted, QVector<const Picture*>{Art::get().overlay(1)});
    parts(m).MnuCheatItem->trigger();
    QCOMPARE(h.messages.texts.last(), QStringLiteral("No Grid Loaded !!"));
}

void GameTest::revealThenBulbFindsEveryCellRight() {
    StartedGame h(kAllMotifs, 12, 2);
    FormStart& m = h.m;
    parts(m).MnuLevelItem[0]->trigger();
    // Worked total: after the reveal all 36 cells count right at 40 points each, 1440, less 20 for
    // the one hint, which gives 1420. The bulb stops the clock, disables the main window and opens
    // the sheet.
    m.Cell_DragDrop(0, kHintPicture);
    m.MnuCheatItem_Click();
    QTest::mouseClick(parts(m).Solution, Qt::LeftButton);
    QVERIFY(!parts(m).Timer1->isActive());
    QVERIFY(!m.isEnabled());
    QVERIFY(sheet(h));
    QCOMPARE(parts(*sheet(h)).TextJuste->text(), QStringLiteral("36"));
    QCOMPARE(parts(*sheet(h)).TextHint->text(), QStringLiteral("1"));
    QCOMPARE(parts(*sheet(h)).FinalTotal->text(), QStringLiteral("1420"));
    QCOMPARE(parts(m).PointS->text(), QStringLiteral("1420"));
}

void GameTest::scoreSheetShowsTheRowsAndMarksTheBoardWhenClosed() {
    StartedGame h(kAllMotifs, 12, 2);
    FormStart& m = h.m;
    parts(m).MnuLevelItem[0]->trigger();
    const auto hidden = grid(kAllMotifs);
    // Cells 0 to 29 are set right, 30 wrong, 31 and 32 hinted and 33 to 35 left empty, then 180
    // ticks make three minutes.
    for (int k = 0; k < 30; ++k) m.Cell_DragDrop(k, hidden[k]);
    m.Cell_DragDrop(30, (hidden[30] + 1) % 4); // wrong
    m.Cell_DragDrop(31, kHintPicture);
    m.Cell_DragDrop(32, kHintPicture);
    for (int i = 0; i < 180; ++i) m.Timer1_Timer();
    m.Solution_Click();
    FormResultat* s = sheet(h);
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QStringLiteral("Score"));
    // Worked rows: 30 right at 40 is 1200; 2 hints at -20 is -40; 4 errors (cell 30 plus the three
    // empty cells, the hinted cells counting in neither row) at -20 is -80; 3 minutes at -5 is
    // -15; 1200 - 40 - 80 - 15 = 1065.
    const struct {
        QLineEdit* box;
        const char* text;
    } boxes[] = {{parts(*s).TextJuste, "30"},  {parts(*s).TotJuste, "1200"},  {parts(*s).TextHint, "2"},      {parts(*s).TotHint, "-40"},
                 {parts(*s).TextErreur, "4"},  {parts(*s).TotFaux, "-80"},    {parts(*s).TextPenality, "3"}, {parts(*s).TotPenality, "-15"},
                 {parts(*s).FinalTotal, "1065"}};
    for (const auto& b : boxes) {
        QCOMPARE(b.box->text(), QString::fromLatin1(b.text));
        QVERIFY(b.box->isReadOnly());
    }
    QCOMPARE(parts(*s).Label1->text(), QStringLiteral("Hints"));
    QCOMPARE(parts(m).PointS->text(), QStringLiteral("1065"));
    QVERIFY(!parts(m).Frame1->isEnabled());

    // Closing the sheet re-enables the window and its menus and marks the board: a right cell
    // shows its motif, a wrong one ends with a cross over it, an empty one shows only the cross,
    // and a hinted one keeps its grey back and its motif.
    s->close();
    QVERIFY(!parts(m).formResultat.loaded());
    QVERIFY(m.isEnabled());
    QVERIFY(menuShown(parts(m).MnuPatern));
    QVERIFY(menuShown(parts(m).MnuOption));
    QCOMPARE(parts(m).PointS->text(), QStringLiteral("1065"));
    const Art& art = Art::get();
    QCOMPARE(parts(m).Cell[0]->content().painted, QVector<const Picture*>{art.overlay(hidden[0])});
    QCOMPARE(parts(m).Cell[30]->content().painted.last(), art.overlay(kCrossPicture));
    QCOMPARE(parts(m).Cell[35]->content().painted, QVector<const Picture*>{art.overlay(kCrossPicture)});
    QCOMPARE(parts(m).Cell[31]->content().back, QColor(192, 192, 192));
    QCOMPARE(parts(m).Cell[31]->content().painted, QVector<const Picture*>{art.overlay(hidden[31])});
    // The next game's sheet starts from that game's counts only.
    parts(m).MnuLevelItem[0]->trigger();
    // Solved at once, all 36 cells count as errors: 36 × -20 = -720, with no hints or penalty
    // carried over from the game before.
    m.Solution_Click();
    QCOMPARE(parts(*sheet(h)).TextErreur->text(), QStringLiteral("36"));
    QCOMPARE(parts(*sheet(h)).FinalTotal->text(), QStringLiteral("-720"));
    sheet(h)->close();
}

void GameTest::scoreSheetRowLabelsInFrench() {
    StartedGame h(kAllMotifs, 12, 2);
    FormStart& m = h.m;
    // The language changes after the level starts, so the sheet takes its labels from the language
    // in force when it opens.
    parts(m).MnuLevelItem[0]->trigger();
    h.shared.setLanguage(Lang::French);
    m.Solution_Click();
    FormResultat* s = sheet(h);
    QCOMPARE(parts(*s).Label1->text(), QStringLiteral("Indices"));
    QCOMPARE(parts(*s).Label3->text(), QStringLiteral("Faux"));
    QCOMPARE(parts(*s).Label5->text(), QStringLiteral("Correct"));
    QCOMPARE(parts(*s).Label7->text(), QStringLiteral("Temps"));
    QCOMPARE(parts(*s).Label9->text(), QStringLiteral("TOTAL = "));
    s->close();
}

VORNIX_WINDOW_TEST(GameTest)
#include "tst_game.moc"
