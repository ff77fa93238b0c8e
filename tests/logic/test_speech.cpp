// What the screen reader hears, made from the game: the cells' names and their verdicts, the
// counters, the score sheet's rows, and the line said after each board key in each phase, with
// and without a reader that speaks the focused cell's new name itself.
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

// A board key as the main window plays it: the game's answer, the handler the key stands for
// when the key reaches the board, then the line said.
std::string press(Play& p, BoardAction a, int cell, Reader reader = kToldOnly) {
    const KeyOutcome o{a, cell, answerTo(p, a, cell), cellName(p, cell)};
    if (o.answer == KeyAnswer::Acts || o.answer == KeyAnswer::HintKeeps) {
        if (a == BoardAction::Empty)
            p.clickCell(cell);
        else if (a == BoardAction::Bulb)
            p.bulb();
        else if (droppedButton(a) >= 0)
            p.drop(cell, droppedButton(a));
    }
    return lineAfterKey(p, o, reader);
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
