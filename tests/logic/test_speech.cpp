// What the screen reader hears, made from the game: the cells' names and their verdicts, the
// counters, the score sheet's rows, and the line said after each board key in each phase, with
// and without a reader that speaks the focused cell's new name itself.
#include "logic/game/BoardKeyRun.h"
#include "logic/game/Speech.h"

#include "PlayFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace vx;

namespace {

// A reader that speaks only what it is told (Orca 43), and one that speaks the focused cell's new
// name by itself (Orca 48), with the cursor's cell focused or not.
constexpr Reader kToldOnly{false, true};
constexpr Reader kSpeaksName{true, true};
constexpr Reader kSpeaksNameElsewhere{true, false};

// The operations a board key runs, carried out on the game itself.
struct OnTheGame : BoardHandlers {
    explicit OnTheGame(Play& p) : play(p) {}
    void showCursor() override {}
    void focusCell(int, bool) override {}
    void emptyCell(int cell) override { play.clickCell(cell); }
    void drop(int cell, int button) override { play.drop(cell, button); }
    void bulb() override { play.bulb(); }
    Play& play;
};

// A board key as the main window plays it, with the cursor shown on `cell` (and holding the
// reader's focus where the reader's focus is on the cell): the same run from the game's answer
// to the line said.
std::string press(Play& p, BoardAction a, int cell, Reader reader = kToldOnly) {
    BoardCursor cursor;
    cursor.cell = cell;
    cursor.shown = true;
    cursor.focused = reader.focusOnCell;
    OnTheGame run(p);
    return runBoardKey(p, cursor, a, reader.speaksFocusedNameChange, run);
}

// Cell 0 hides a skull, cell 1 an atom, and so on round the four motifs.
struct SpokenGame : test::PlayOnTables {
    SpokenGame() : PlayOnTables(test::cycling()) {}
    void startGame() { ASSERT_TRUE(PlayOnTables::startGame(1)); }
    // A game scored, its sheet open: cell 0 right (skull), cell 1 wrong, cell 2 hinted.
    void scoredGame() {
        startGame();
        play.drop(0, 0);
        play.drop(1, 3);
        play.drop(2, kHintPicture);
        ASSERT_TRUE(play.bulb());
    }
    std::string name(int k) const { return cellName(play, k); }
};

struct Speech : ::testing::Test, SpokenGame {};

bool anyVerdict(const Play& p) {
    for (int k = 0; k < kCells; ++k) {
        const std::string n = cellName(p, k);
        if (n.find(", right") != std::string::npos || n.find(", correct") != std::string::npos) return true;
    }
    return false;
}

TEST_F(Speech, CellsSayTheirVerdictsOnlyWhileTheScoredBoardIsShown) {
    startGame();
    play.drop(0, 0);
    EXPECT_EQ(name(0), "Row 1, column 1: skull"); // a game under way judges nothing yet
    ASSERT_TRUE(play.bulb());
    EXPECT_EQ(name(0), "Row 1, column 1: skull, right");
    EXPECT_EQ(name(1), "Row 1, column 2: wrong");
    ASSERT_TRUE(play.closeSheet().ran);
    EXPECT_EQ(name(0), "Row 1, column 1: skull, right");
    play.setLanguage(Lang::French);
    EXPECT_EQ(name(0), "Ligne 1, colonne 1 : crâne, correct");
    play.setLanguage(Lang::English);
    // Emptying a cross leaves the rest of the scored board as it was.
    play.clickCell(1);
    EXPECT_EQ(name(1), "Row 1, column 2: empty");
    EXPECT_EQ(name(0), "Row 1, column 1: skull, right");
}

TEST_F(Speech, ARevealedOrClearedBoardDropsTheVerdicts) {
    // After the sheet: the reveal (its key acts between games while the grid is loaded), a new
    // game, the editor. A level that fails to load leaves the scored board, verdicts and all.
    const struct {
        const char* what;
        std::function<void(Play&)> act;
        bool verdicts;
    } cases[] = {
        {"the reveal", [](Play& p) { EXPECT_TRUE(p.reveal().ran); }, false},
        {"a new game", [](Play& p) { EXPECT_TRUE(p.startLevel(2).loaded); }, false},
        {"the editor", [](Play& p) { EXPECT_TRUE(p.create()); }, false},
        {"a level that fails to load", [](Play& p) { EXPECT_FALSE(p.startLevel(3).loaded); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SpokenGame fresh;
        std::filesystem::remove(fresh.dir.file("Level3.dat"));
        Play& p = fresh.play;
        fresh.startGame();
        p.drop(0, 0);
        ASSERT_TRUE(p.bulb());
        ASSERT_TRUE(p.closeSheet().ran);
        ASSERT_TRUE(anyVerdict(p));
        c.act(p);
        EXPECT_EQ(anyVerdict(p), c.verdicts);
    }
    // The reveal during a game shows the hidden grid, which is no verdict either.
    startGame();
    ASSERT_TRUE(play.reveal().ran);
    EXPECT_EQ(name(0), "Row 1, column 1: skull");
    EXPECT_FALSE(anyVerdict(play));
}

TEST_F(Speech, EveryHintSaysItsPoints) {
    startGame();
    EXPECT_EQ(press(play, BoardAction::Hint, 0), "Row 1, column 1: hint: skull. Points: -20");
    // A second hint on the same cell costs as much again, and says so.
    EXPECT_EQ(press(play, BoardAction::Hint, 0), "Row 1, column 1: hint: skull. Points: -40");
    EXPECT_EQ(play.pointsShown(), "-40");
    play.setLanguage(Lang::French);
    EXPECT_EQ(press(play, BoardAction::Hint, 1), "Ligne 1, colonne 2 : indice : atome. Points : -60");
    EXPECT_EQ(press(play, BoardAction::Hint, 1), "Ligne 1, colonne 2 : indice : atome. Points : -80");
}

TEST_F(Speech, AKeyThatActsSaysTheCellAsItIsNow) {
    startGame();
    EXPECT_EQ(press(play, BoardAction::Atom, 8), "Row 2, column 3: atom");
    EXPECT_EQ(press(play, BoardAction::Atom, 8), "Row 2, column 3: atom"); // the same again
    EXPECT_EQ(press(play, BoardAction::Empty, 8), "Row 2, column 3: empty");
    EXPECT_EQ(press(play, BoardAction::Empty, 8), "Row 2, column 3: empty");
    // Arrows are heard through the focus they move, and the bulb through the sheet it opens.
    EXPECT_EQ(press(play, BoardAction::Right, 8), "");
    EXPECT_EQ(press(play, BoardAction::Bulb, 8), "");
    EXPECT_EQ(play.phase(), Phase::Scored);
}

// Each refusal, in the phase it happens, in both languages.
TEST_F(Speech, EachRefusalSaysWhyInItsPhase) {
    const std::string noGame = "No game under way: F1 to F4 start one";
    const std::string noGameFr = "Pas de partie en cours : F1 à F4 en lancent une";
    const std::string editor = "No hint or bulb in the editor: Ctrl+F1 to F4 save the grid, Ctrl+A leaves it";
    const std::string editorFr =
        "Pas d'indice ni d'ampoule dans l'éditeur : Ctrl+F1 à F4 enregistrent la grille, Ctrl+A en sort";
    const std::string keeps = "Row 1, column 3: hint: mask: a hinted cell keeps its motif";
    const std::string keepsFr = "Ligne 1, colonne 3 : indice : masque : une case d'indice garde son motif";
    const struct {
        const char* moment;
        std::function<void(SpokenGame&)> setUp;
        BoardAction key;
        std::string english, french;
    } cases[] = {
        {"before any game", [](SpokenGame&) {}, BoardAction::Skull, noGame, noGameFr},
        {"before any game", [](SpokenGame&) {}, BoardAction::Hint, noGame, noGameFr},
        {"before any game", [](SpokenGame&) {}, BoardAction::Bulb, noGame, noGameFr},
        {"after a game", [](SpokenGame& t) { t.scoredGame(); t.play.closeSheet(); }, BoardAction::Barrel, noGame, noGameFr},
        {"after a game", [](SpokenGame& t) { t.scoredGame(); t.play.closeSheet(); }, BoardAction::Bulb, noGame, noGameFr},
        {"in the editor", [](SpokenGame& t) { t.play.create(); }, BoardAction::Hint, editor, editorFr},
        {"in the editor", [](SpokenGame& t) { t.play.create(); }, BoardAction::Bulb, editor, editorFr},
        {"a hinted cell", [](SpokenGame& t) { t.startGame(); t.play.drop(2, kHintPicture); }, BoardAction::Mask, keeps, keepsFr},
        {"a hinted cell", [](SpokenGame& t) { t.startGame(); t.play.drop(2, kHintPicture); }, BoardAction::Empty, keeps, keepsFr},
        {"a hinted cell after the game", [](SpokenGame& t) { t.scoredGame(); t.play.closeSheet(); }, BoardAction::Empty, keeps, keepsFr},
        // The score sheet holds the keys: the main window hears none.
        {"the score sheet", [](SpokenGame& t) { t.scoredGame(); }, BoardAction::Skull, "", ""},
        {"the score sheet", [](SpokenGame& t) { t.scoredGame(); }, BoardAction::Empty, "", ""},
    };
    for (const auto& c : cases) {
        for (const Lang lang : {Lang::English, Lang::French}) {
            SCOPED_TRACE(std::string(c.moment) + (lang == Lang::English ? ", English" : ", French"));
            SpokenGame t;
            t.play.setLanguage(lang);
            c.setUp(t);
            const Board before = t.play.board();
            const auto counters = test::PlayAccess::counters(t.play);
            EXPECT_EQ(press(t.play, c.key, 2), lang == Lang::English ? c.english : c.french);
            EXPECT_EQ(t.play.board().PlayerGrid, before.PlayerGrid);
            EXPECT_EQ(test::PlayAccess::counters(t.play).Score, counters.Score);
        }
    }
}

// Where the reader speaks the focused cell's new name itself, a line that only repeats it is
// left out; what the name does not carry is still said.
TEST_F(Speech, ALineTheReaderSpeaksItselfIsSaidOnce) {
    const struct {
        const char* what;
        BoardAction key;
        int cell;
        std::string toldOnly, speaksName;
    } steps[] = {
        {"a motif", BoardAction::Atom, 0, "Row 1, column 1: atom", ""},
        {"the same motif", BoardAction::Atom, 0, "Row 1, column 1: atom", "Row 1, column 1: atom"},
        {"Delete", BoardAction::Empty, 0, "Row 1, column 1: empty", ""},
        {"Delete on an empty cell", BoardAction::Empty, 0, "Row 1, column 1: empty", "Row 1, column 1: empty"},
        {"a hint", BoardAction::Hint, 0, "Row 1, column 1: hint: skull. Points: -20", "Points: -20"},
        {"a second hint", BoardAction::Hint, 0, "Row 1, column 1: hint: skull. Points: -40",
         "Row 1, column 1: hint: skull. Points: -40"},
        {"a motif on it", BoardAction::Mask, 0, "Row 1, column 1: hint: skull: a hinted cell keeps its motif",
         "Row 1, column 1: hint: skull: a hinted cell keeps its motif"},
    };
    for (const Reader reader : {kToldOnly, kSpeaksName, kSpeaksNameElsewhere}) {
        SpokenGame t;
        t.startGame();
        for (const auto& s : steps) {
            SCOPED_TRACE(std::string(s.what) + (reader.speaksFocusedNameChange ? ", a reader that speaks names" : ", a reader told only") +
                         (reader.focusOnCell ? ", its focus on the cell" : ", its focus elsewhere"));
            const bool nameSpoken = reader.speaksFocusedNameChange && reader.focusOnCell;
            EXPECT_EQ(press(t.play, s.key, s.cell, reader), nameSpoken ? s.speaksName : s.toldOnly);
        }
        // Refusals are said whatever the reader does.
        SpokenGame editor;
        ASSERT_TRUE(editor.play.create());
        EXPECT_EQ(press(editor.play, BoardAction::Hint, 0, reader),
                  "No hint or bulb in the editor: Ctrl+F1 to F4 save the grid, Ctrl+A leaves it");
    }
}

// Row 1 holds every state a cell shows in a game: two right motifs, a hint, an empty cell and two
// wrong motifs; row 2 is full (one atom right of six).
void fillMixedBoard(Play& p) {
    p.drop(0, 0);
    p.drop(1, 1);
    p.drop(2, kHintPicture);
    p.drop(4, 2);
    p.drop(5, 3);
    for (int k = 6; k < 12; ++k) p.drop(k, 1);
}

// R, C and B read the board by what it shows, before and after the bulb, in both languages; the
// board and the cursor stay as they were.
TEST_F(Speech, RowColumnAndBoardAreReadByWhatTheCellsShow) {
    const struct {
        const char* what;
        BoardAction key;
        int cell;
        bool scored;
        std::string english, french;
    } cases[] = {
        {"a row", BoardAction::ReadRow, 3, false, "Row 1: skull, atom, hint mask, empty, mask, barrel",
         "Ligne 1 : crâne, atome, indice masque, vide, masque, tonneau"},
        {"a row, scored", BoardAction::ReadRow, 5, true, "Row 1: skull right, atom right, hint mask, 3 wrong",
         "Ligne 1 : crâne correct, atome correct, indice masque, 3 faux"},
        {"a full row", BoardAction::ReadRow, 11, false, "Row 2: 6 atoms",
         "Ligne 2 : 6 atomes"},
        {"a column", BoardAction::ReadColumn, 14, false, "Column 3: hint mask, atom, 4 empty",
         "Colonne 3 : indice masque, atome, 4 vides"},
        {"a column, scored", BoardAction::ReadColumn, 33, true, "Column 4: wrong, atom right, 4 wrong",
         "Colonne 4 : faux, atome correct, 4 faux"},
        {"the board", BoardAction::ReadBoard, 8, false,
         "Board: 25 empty, 10 motifs, 1 hint. Complete row: 2. Cursor: row 2, column 3",
         "Grille : 25 vides, 10 motifs, 1 indice. Ligne complète : 2. Curseur : ligne 2, colonne 3"},
        {"the board, scored", BoardAction::ReadBoard, 35, true,
         "Board: 0 empty, 3 right, 32 wrong, 1 hint. Complete rows: none. Cursor: row 6, column 6",
         "Grille : 0 vide, 3 correctes, 32 fausses, 1 indice. Lignes complètes : aucune. Curseur : ligne 6, colonne 6"},
    };
    for (const auto& c : cases) {
        for (const Lang lang : {Lang::English, Lang::French}) {
            for (const Reader reader : {kToldOnly, kSpeaksName}) {
                SCOPED_TRACE(std::string(c.what) + (lang == Lang::English ? ", English" : ", French"));
                SpokenGame t;
                t.startGame();
                fillMixedBoard(t.play);
                if (c.scored) {
                    ASSERT_TRUE(t.play.bulb());
                    ASSERT_TRUE(t.play.closeSheet().ran);
                }
                t.play.setLanguage(lang);
                const Board before = t.play.board();
                BoardCursor cursor;
                cursor.cell = c.cell;
                OnTheGame run(t.play);
                EXPECT_EQ(runBoardKey(t.play, cursor, c.key, reader.speaksFocusedNameChange, run),
                          lang == Lang::English ? c.english : c.french);
                EXPECT_EQ(t.play.board().PlayerGrid, before.PlayerGrid);
                EXPECT_EQ(cursor.cell, c.cell);
                EXPECT_FALSE(cursor.shown); // reading draws no cursor
            }
        }
    }
}

// Cells alike side by side are said once with their count, in the plural of each language;
// cells that differ only by their verdict or their hint's motif are not alike.
TEST(SpeechLines, CellsAlikeSideBySideAreCounted) {
    using C = CellShown;
    const C skull{0, 0}, skullOnAtom{0, 1}, barrel{3, 3}, hintMask{kHinted, 2}, hintSkull{kHinted, 0}, empty{kEmpty, 0},
        wrong{kWrong, 0};
    const struct {
        std::array<C, 6> cells;
        bool scored;
        const char *english, *french;
    } lines[] = {
        {{skull, skull, barrel, barrel, barrel, empty}, false, "Row 4: 2 skulls, 3 barrels, empty",
         "Ligne 4 : 2 crânes, 3 tonneaux, vide"},
        {{hintMask, hintMask, hintSkull, empty, empty, skull}, false, "Row 4: 2 hint masks, hint skull, 2 empty, skull",
         "Ligne 4 : 2 indices masque, indice crâne, 2 vides, crâne"},
        // A skull is a skull whatever it hides until the bulb.
        {{skull, skullOnAtom, wrong, wrong, skull, empty}, true, "Row 4: 2 skulls right, 2 wrong, skull right, empty",
         "Ligne 4 : 2 crânes corrects, 2 faux, crâne correct, vide"},
        {{empty, empty, empty, empty, empty, empty}, false, "Row 4: 6 empty", "Ligne 4 : 6 vides"},
        {{skull, barrel, skull, barrel, skull, barrel}, false, "Row 4: skull, barrel, skull, barrel, skull, barrel",
         "Ligne 4 : crâne, tonneau, crâne, tonneau, crâne, tonneau"},
    };
    for (const auto& l : lines) {
        EXPECT_EQ(boardLineText(BoardLine::Row, 4, l.cells, Lang::English, l.scored), l.english);
        EXPECT_EQ(boardLineText(BoardLine::Row, 4, l.cells, Lang::French, l.scored), l.french);
    }
}

TEST_F(Speech, TheBoardNamesEveryCompleteRowAndCountsOneOfEach) {
    startGame();
    for (int k = 0; k < 12; ++k) play.drop(k, k == 7 ? kHintPicture : 0);
    play.drop(35, 0);
    EXPECT_EQ(boardLine(play, 0), "Board: 23 empty, 12 motifs, 1 hint. Complete rows: 1, 2. Cursor: row 1, column 1");
    play.setLanguage(Lang::French);
    EXPECT_EQ(boardLine(play, 0), "Grille : 23 vides, 12 motifs, 1 indice. Lignes complètes : 1, 2. Curseur : ligne 1, colonne 1");
    // Before any game the board is empty; R, C and B still read it.
    SpokenGame fresh;
    EXPECT_EQ(press(fresh.play, BoardAction::ReadBoard, 0),
              "Board: 36 empty, 0 motifs, 0 hints. Complete rows: none. Cursor: row 1, column 1");
    EXPECT_EQ(press(fresh.play, BoardAction::ReadRow, 7), "Row 2: 6 empty");
    fresh.play.setLanguage(Lang::French);
    EXPECT_EQ(press(fresh.play, BoardAction::ReadBoard, 0),
              "Grille : 36 vides, 0 motif, 0 indice. Lignes complètes : aucune. Curseur : ligne 1, colonne 1");
}

TEST_F(Speech, ReadingIsRefusedOnlyWhereTheMainWindowTakesNoKeys) {
    scoredGame(); // the score sheet is open
    for (const BoardAction key : {BoardAction::ReadRow, BoardAction::ReadColumn, BoardAction::ReadBoard, BoardAction::ReadCounters})
        EXPECT_EQ(press(play, key, 0), "");
    ASSERT_TRUE(play.closeSheet().ran);
    EXPECT_EQ(press(play, BoardAction::ReadRow, 0), "Row 1: skull right, wrong, hint mask, 3 wrong");
    EXPECT_EQ(press(play, BoardAction::ReadCounters, 0), countersText(play.pointsShown(), play.timeShown(), Lang::English));
    SpokenGame editor;
    ASSERT_TRUE(editor.play.create());
    editor.play.drop(6, 3);
    EXPECT_EQ(press(editor.play, BoardAction::ReadColumn, 0), "Column 1: empty, barrel, 4 empty");
}

// An arrow against the edge says which edge once the cursor is shown; the first arrow, which
// shows it, is heard through the cell it focuses. Every edge, in both languages, whatever the
// reader speaks itself.
TEST_F(Speech, AnArrowAgainstTheEdgeSaysTheEdge) {
    const struct {
        BoardAction arrow;
        int cell;
        const char *english, *french;
    } edges[] = {
        {BoardAction::Left, 12, "Left edge", "Bord gauche"},
        {BoardAction::Right, 17, "Right edge", "Bord droit"},
        {BoardAction::Up, 3, "Top edge", "Bord du haut"},
        {BoardAction::Down, 33, "Bottom edge", "Bord du bas"},
    };
    for (const auto& e : edges) {
        for (const Lang lang : {Lang::English, Lang::French}) {
            for (const Reader reader : {kToldOnly, kSpeaksName, kSpeaksNameElsewhere}) {
                SCOPED_TRACE(std::string(e.english) + (lang == Lang::French ? ", French" : ""));
                SpokenGame t;
                t.startGame();
                t.play.setLanguage(lang);
                EXPECT_EQ(press(t.play, e.arrow, e.cell, reader), lang == Lang::English ? e.english : e.french);
            }
        }
    }
    // Off the edge the cursor moves and the reader hears the cell through its focus.
    startGame();
    BoardCursor cursor;
    cursor.cell = 12;
    OnTheGame run(play);
    EXPECT_EQ(runBoardKey(play, cursor, BoardAction::Left, false, run), ""); // the first arrow shows it
    EXPECT_TRUE(cursor.shown);
    EXPECT_EQ(cursor.cell, 12);
    EXPECT_EQ(runBoardKey(play, cursor, BoardAction::Left, false, run), "Left edge");
    EXPECT_EQ(runBoardKey(play, cursor, BoardAction::Right, false, run), "");
    EXPECT_EQ(cursor.cell, 13);
    EXPECT_EQ(runBoardKey(play, cursor, BoardAction::Up, false, run), "");
    EXPECT_EQ(cursor.cell, 7);
}

TEST_F(Speech, CountersAreTheGamesOwn) {
    startGame();
    play.drop(3, kHintPicture);
    for (int i = 0; i < 65; ++i) ASSERT_TRUE(play.tick());
    EXPECT_EQ(pointsName(play), "Points: -20");
    EXPECT_EQ(timeName(play), "Time: 00:01:05");
    EXPECT_EQ(countersLine(play), "Points: -20. Time: 00:01:05");
    play.setLanguage(Lang::French);
    EXPECT_EQ(countersLine(play), "Points : -20. Temps : 00:01:05");
    // After the bulb the points are the game's total.
    play.setLanguage(Lang::English);
    ASSERT_TRUE(play.bulb());
    EXPECT_EQ(pointsName(play), "Points: " + std::to_string(play.sheet().total));
}

TEST(SpeechSheet, RowsAndTitleComeFromTheSheetTheGameComputed) {
    Counters c;
    c.HintCount = 1;
    c.WrongCount = 34;
    c.RightCount = 1;
    c.PenaltyMinutes = 3;
    const ScoreSheet sheet = makeSheet(c);
    EXPECT_EQ(sheetTitleLine(sheet, Lang::English), "Scores. Hints: 1, -20 points. Wrong: 34, -680 points. "
                                                     "Right: 1, 40 points. Time: 3, -15 points. Total: -675");
    EXPECT_EQ(sheetTitleLine(sheet, Lang::French), "Scores. Indices : 1, -20 points. Faux : 34, -680 points. "
                                                    "Correct : 1, 40 points. Temps : 3, -15 points. Total : -675");
    const struct {
        SheetRow row;
        bool product;
        const char *english, *french;
    } boxes[] = {
        {SheetRow::Hints, false, "Hints: 1", "Indices : 1"},
        {SheetRow::Hints, true, "Hints, points: -20", "Indices, points : -20"},
        {SheetRow::Wrong, false, "Wrong: 34", "Faux : 34"},
        {SheetRow::Wrong, true, "Wrong, points: -680", "Faux, points : -680"},
        {SheetRow::Right, false, "Right: 1", "Correct : 1"},
        {SheetRow::Right, true, "Right, points: 40", "Correct, points : 40"},
        {SheetRow::Time, false, "Time: 3", "Temps : 3"},
        {SheetRow::Time, true, "Time, points: -15", "Temps, points : -15"},
        {SheetRow::Total, false, "Total: -675", "Total : -675"},
    };
    for (const auto& b : boxes) {
        EXPECT_EQ(sheetBoxLine(sheet, b.row, b.product, Lang::English), b.english);
        EXPECT_EQ(sheetBoxLine(sheet, b.row, b.product, Lang::French), b.french);
    }
}

} // namespace
