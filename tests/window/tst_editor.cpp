// The grid editor: menu and button states on Create, Save and Abort, the incomplete-grid
// message, saves outside the editor, and a table that cannot be written.
#include "WindowTestMain.h"
#include "WindowTestSupport.h"

#include "platform/Art.h"
#include "windows/side/FormResultat.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>

using namespace vx;
using namespace vx::test;

namespace {

// Seven flags, filled by stateOf in this order: File menu shown, Create enabled, Save shown, Abort
// enabled, Frame1 enabled, and the own enablement of the hint button (Motif[4]) and the bulb
// button (Solution).
struct EditorState {
    bool file, create, save, abort, frame, hint, bulb;
};

// The two button flags read WA_ForceDisabled, which Qt sets only on an explicit setEnabled(false).
// So they show whether the editor disabled that button itself, not whether a disabled Frame1 greys
// it out.
EditorState stateOf(FormStart& m) {
    return {menuShown(parts(m).FileMenu), parts(m).MnuCreateItem->isEnabled(), menuShown(parts(m).MnuSaveItem),
            parts(m).MnuStopItem->isEnabled(), parts(m).Frame1->isEnabled(),
            // the buttons' own state; a disabled frame greys them out as well
            !parts(m).Motif[4]->testAttribute(Qt::WA_ForceDisabled), !parts(m).Solution->testAttribute(Qt::WA_ForceDisabled)};
}

// Pairs each flag with its printable name through a member pointer, so expectState can loop over
// all seven and report the failing one by name.
constexpr std::pair<const char*, bool EditorState::*> kStates[] = {
    {"File", &EditorState::file},   {"Create", &EditorState::create}, {"Save", &EditorState::save},
    {"Abort", &EditorState::abort}, {"Frame1", &EditorState::frame},  {"hint", &EditorState::hint},
    {"bulb", &EditorState::bulb},
};

// QVERIFY2 returns only from this helper on the first mismatch. The failure is still recorded, but
// the calling test goes on running its next checks.
void expectState(FormStart& m, const EditorState& e) {
    const EditorState a = stateOf(m);
    for (const auto& [name, state] : kStates) QVERIFY2(a.*state == e.*state, name);
}

// kEditing and kNotEditing are exact inverses, flag by flag: the editor hides File, disables
// Create and both buttons, and shows Save, Abort and Frame1.
const EditorState kEditing{false, false, true, true, true, false, false};
const EditorState kNotEditing{true, true, false, false, false, true, true};

// Drops the same motif on each of the kCells cells, which gives a grid that counts as complete for
// a save.
void drawAll(FormStart& m, int motif) {
    for (int k = 0; k < kCells; ++k) m.Cell_DragDrop(k, motif);
}

} // namespace

class EditorTest : public QObject {
    Q_OBJECT
private slots:
    void createTurnsTheBoardIntoAnEditor();
    void savingACompleteGridAppendsItUnplayed();
    void savingAnIncompleteGridShowsThePromptAndLosesIt();
    void abortLeavesWithoutSaving();
    void saveItemsOutsideTheEditorDoNothing();
    void createIsNotReachedDuringAGame();
    void revealInTheEditorFindsNoGrid();
    void anUnwritableTableKeepsTheDrawing();
};

// Play and reveal first, so that Create has a scored board (-720 points) and a running clock to
// reset. Create must then zero both and mark every cell's Tag "5".
void EditorTest::createTurnsTheBoardIntoAnEditor() {
    StartedGame h(kAllSkulls);
    FormStart& m = h.m;
    parts(m).MnuLevelItem[0]->trigger();
    // Five timer ticks put time on the clock that Create must clear.
    for (int i = 0; i < 5; ++i) m.Timer1_Timer();
    m.Solution_Click();
    parts(m).formResultat.get()->close(); // the board scored, the points at the total
    QCOMPARE(parts(m).PointS->text(), QStringLiteral("-720"));
    parts(m).MnuCreateItem->trigger();
    expectState(m, kEditing);
    QCOMPARE(parts(m).Motif[4]->backColor(), QColor(192, 192, 192));
    QCOMPARE(parts(m).Solution->backColor(), QColor(192, 192, 192));
    QCOMPARE(parts(m).PointS->text(), QStringLiteral("000"));
    QCOMPARE(parts(m).Temps->text(), QStringLiteral("00:00:00"));
    QCOMPARE(PlayAccess::gridLoaded(h.shared), kFalse);
    for (int k = 0; k < kCells; ++k) QCOMPARE(h.shared.board().Tag[k], std::string("5"));
    // In the editor a drop stores the motif in PlayerGrid, and a click empties the cell again.
    m.Cell_DragDrop(0, 3);
    QCOMPARE(h.shared.board().PlayerGrid[0], 3);
    m.Cell_Click(0);
    QCOMPARE(h.shared.board().PlayerGrid[0], kEmpty);
}

void EditorTest::savingACompleteGridAppendsItUnplayed() {
    Harness h;
    // One record already in the table, marked played, so the save must append rather than
    // overwrite.
    h.writeGrids(QStringLiteral("Level2.dat"), kAllSkulls, 1, 1); // played
    h.start();
    FormStart& m = *h.main;
    parts(m).MnuCreateItem->trigger();
    drawAll(m, 1); // a grid of one motif is saved like any other
    m.Cell_DragDrop(35, 2);
    parts(m).MnuLev[1]->trigger();
    QVERIFY(h.messages.texts.isEmpty());
    const QByteArray bytes = h.read(QStringLiteral("Level2.dat"));
    // Each record is 74 bytes, so 148 bytes means the old record plus exactly one new one. The new
    // one starts at offset 74.
    QCOMPARE(bytes.size(), 2 * 74);
    const GridRecord added = GridRecord::decode(reinterpret_cast<const uint8_t*>(bytes.constData()) + 74);
    QCOMPARE(added.cells[0], int16_t(1));
    QCOMPARE(added.cells[35], int16_t(2));
    // Mark 0: the appended grid is stored unplayed.
    QCOMPARE(added.mark, int16_t(0));
    expectState(m, kNotEditing);
    QCOMPARE(parts(m).Motif[4]->backColor(), QColor(255, 128, 0));
    for (int k = 0; k < kCells; ++k) QCOMPARE(h.shared.board().PlayerGrid[k], kEmpty);
    for (auto* c : parts(m).Cell) QVERIFY(c->content().painted.isEmpty());
}

void EditorTest::savingAnIncompleteGridShowsThePromptAndLosesIt() {
    Harness h;
    FormStart& m = h.start();
    parts(m).MnuCreateItem->trigger();
    drawAll(m, 0);
    // Emptying one cell leaves the grid incomplete.
    m.Cell_Click(17);
    parts(m).MnuLev[0]->trigger();
    QCOMPARE(h.messages.texts, QStringList{QStringLiteral("You must complete the grid in order to save it !")});
    QVERIFY(!QFile::exists(h.path(QStringLiteral("Level1.dat"))));
    expectState(m, kNotEditing);
    // After the prompt the editor is left and the drawing is gone, not kept.
    QCOMPARE(h.shared.board().PlayerGrid[0], kEmpty);

    h.main->SetFrench(); // the prompt in use follows the language
    parts(m).MnuCreateItem->trigger();
    parts(m).MnuLev[3]->trigger();
    // The French prompt shows that the message text depends on the language switch.
    QCOMPARE(h.messages.texts.last(), QStringLiteral("Vous devez compléter la grille avant d' enregistrer !"));
}

void EditorTest::abortLeavesWithoutSaving() {
    Harness h;
    FormStart& m = h.start();
    parts(m).MnuCreateItem->trigger();
    drawAll(m, 2);
    parts(m).MnuStopItem->trigger();
    expectState(m, kNotEditing);
    QVERIFY(h.messages.texts.isEmpty());
    // Abort writes none of the four level tables.
    for (int n = 1; n <= 4; ++n) QVERIFY(!QFile::exists(h.path(QStringLiteral("Level%1.dat").arg(n))));
    for (auto* c : parts(m).Cell) QVERIFY(c->content().painted.isEmpty());
}

void EditorTest::saveItemsOutsideTheEditorDoNothing() {
    StartedGame h(kAllSkulls);
    FormStart& m = h.m;
    QVERIFY(QTest::qWaitForWindowActive(&m));
    const QByteArray before = h.read(QStringLiteral("Level1.dat"));
    // Ctrl+F1 between games, then every Save item during a game, must write and prompt nothing.
    QTest::keyClick(&m, Qt::Key_F1, Qt::ControlModifier); // between games
    QVERIFY(h.messages.texts.isEmpty());
    parts(m).MnuLevelItem[0]->trigger(); // during a game
    const QByteArray during = h.read(QStringLiteral("Level1.dat"));
    for (int n = 0; n < 4; ++n) parts(m).MnuLev[n]->trigger();
    // The single message comes from starting level 1. Level1.dat changed at that start (before !=
    // during), but the Save items leave it as it was then.
    QCOMPARE(h.messages.texts.size(), 1); // only the level's own message
    QCOMPARE(h.read(QStringLiteral("Level1.dat")), during);
    QVERIFY(before != during);
    QVERIFY(!QFile::exists(h.path(QStringLiteral("Level2.dat"))));
}

void EditorTest::createIsNotReachedDuringAGame() {
    StartedGame h(kAllSkulls);
    FormStart& m = h.m;
    QVERIFY(QTest::qWaitForWindowActive(&m));
    parts(m).MnuLevelItem[0]->trigger();
    // Ctrl+C during a game must not enter the editor: File stays shown, the grid stays loaded, and
    // the hint button keeps its own enablement.
    QTest::keyClick(&m, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(menuShown(parts(m).FileMenu));
    QCOMPARE(PlayAccess::gridLoaded(h.shared), kTrue);
    QVERIFY(!parts(m).Motif[4]->testAttribute(Qt::WA_ForceDisabled));
}

void EditorTest::revealInTheEditorFindsNoGrid() {
    StartedGame h(kAllSkulls);
    FormStart& m = h.m;
    parts(m).MnuLevelItem[0]->trigger();
    m.Solution_Click();
    parts(m).formResultat.get()->close();
    parts(m).MnuCreateItem->trigger();
    // Reveal reports no grid both inside the editor and after Abort, even though a grid was loaded
    // before Create, and it paints no cell.
    parts(m).MnuCheatItem->trigger();
    QCOMPARE(h.messages.texts.last(), QStringLiteral("No Grid Loaded !!"));
    parts(m).MnuStopItem->trigger();
    parts(m).MnuCheatItem->trigger();
    QCOMPARE(h.messages.texts.last(), QStringLiteral("No Grid Loaded !!"));
    for (auto* c : parts(m).Cell) QVERIFY(c->content().painted.isEmpty());
}

void EditorTest::anUnwritableTableKeepsTheDrawing() {
    Harness h;
    FormStart& m = h.start();
    // A directory with the table's name makes the write fail.
    QVERIFY(QDir(h.dir.path()).mkdir(QStringLiteral("Level3.dat"))); // a directory under the table's name
    parts(m).MnuCreateItem->trigger();
    drawAll(m, 3);
    parts(m).MnuLev[2]->trigger();
    QCOMPARE(h.messages.texts.size(), 1);
    QVERIFY(h.messages.texts[0].contains(QStringLiteral("could not be saved")));
    // A failed write keeps the editor open and the drawing intact, so the user can retry.
    expectState(m, kEditing); // still editing, the drawing intact
    for (int k = 0; k < kCells; ++k) QCOMPARE(h.shared.board().PlayerGrid[k], 3);
    // Once the way is clear the same drawing saves.
    QVERIFY(QDir(h.dir.path()).rmdir(QStringLiteral("Level3.dat")));
    parts(m).MnuLev[2]->trigger();
    // After the directory is removed the same save creates the table with exactly one 74-byte
    // record and leaves the editor.
    QCOMPARE(h.read(QStringLiteral("Level3.dat")).size(), 74);
    expectState(m, kNotEditing);
}

VORNIX_WINDOW_TEST(EditorTest)
#include "tst_editor.moc"
