// Keyboard play without windows: which keys are board keys, how the cursor moves, and what the
// cells and the score sheet's boxes tell a screen reader in both languages.
#include "logic/rules/BoardCursor.h"
#include "logic/texts/AccessTexts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace vx;

namespace {

// One row of the key table: a label that also names the generated test, the key code, the modifier
// bits held with it, and the action boardActionOf must answer for that pair.
struct KeyCase {
    const char* what;
    int keyCode;
    int shift;
    BoardAction action;
};

// The digits 1 to 4 on the main row and on the keypad give the four motifs in the same order, and
// Delete and Backspace both empty a cell. A key that is a board key on its own answers None once
// any modifier bit is set, alone or combined.
const KeyCase kKeys[] = {
    {"left", key::Left, 0, BoardAction::Left},
    {"right", key::Right, 0, BoardAction::Right},
    {"up", key::Up, 0, BoardAction::Up},
    {"down", key::Down, 0, BoardAction::Down},
    {"digit 1", 49, 0, BoardAction::Skull},
    {"digit 2", 50, 0, BoardAction::Atom},
    {"digit 3", 51, 0, BoardAction::Mask},
    {"digit 4", 52, 0, BoardAction::Barrel},
    {"keypad 1", 97, 0, BoardAction::Skull},
    {"keypad 2", 98, 0, BoardAction::Atom},
    {"keypad 3", 99, 0, BoardAction::Mask},
    {"keypad 4", 100, 0, BoardAction::Barrel},
    {"H", 72, 0, BoardAction::Hint},
    {"Delete", 46, 0, BoardAction::Empty},
    {"Backspace", 8, 0, BoardAction::Empty},
    {"Return", 13, 0, BoardAction::Bulb},
    {"R", 82, 0, BoardAction::ReadRow},
    {"C", 67, 0, BoardAction::ReadColumn},
    {"B", 66, 0, BoardAction::ReadBoard},
    {"P", 80, 0, BoardAction::ReadCounters},
    // Not board keys: the other digits, the keys the menus own, and any key held with a modifier.
    {"digit 0", 48, 0, BoardAction::None},
    {"digit 5", 53, 0, BoardAction::None},
    {"keypad 0", 96, 0, BoardAction::None},
    {"keypad 5", 101, 0, BoardAction::None},
    {"G", 71, 0, BoardAction::None},
    {"Escape", key::Escape, 0, BoardAction::None},
    {"F1", 112, 0, BoardAction::None},
    {"F6", 117, 0, BoardAction::None},
    {"Shift+F9", 120, key::ShiftBit, BoardAction::None},
    {"Ctrl+C", 67, key::CtrlBit, BoardAction::None},
    {"Ctrl+1", 49, key::CtrlBit, BoardAction::None},
    {"Shift+H", 72, key::ShiftBit, BoardAction::None},
    {"Alt+H", 72, key::AltBit, BoardAction::None},
    {"Alt+Left", key::Left, key::AltBit, BoardAction::None},
    {"Ctrl+Shift+Delete", 46, key::CtrlBit | key::ShiftBit, BoardAction::None},
    {"Shift+Return", 13, key::ShiftBit, BoardAction::None},
    {"Shift+R", 82, key::ShiftBit, BoardAction::None},
    {"Ctrl+B", 66, key::CtrlBit, BoardAction::None},
};

// A value-parameterized fixture: each element of kKeys becomes a test case of its own, so a
// failing key is reported by its label.
class BoardKeyTable : public testing::TestWithParam<KeyCase> {};

// The code and the modifier bits are passed together, so the same key code can give different
// actions depending on what is held.
TEST_P(BoardKeyTable, KeyGivesItsAction) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(boardActionOf(c.keyCode, c.shift), c.action);
}

// Test names may hold only letters, digits and underscores, so every other character of the label
// becomes '_'. For example, "Ctrl+Shift+Delete" becomes "Ctrl_Shift_Delete". The labels must stay
// distinct after this replacement, because generated names have to be unique.
INSTANTIATE_TEST_SUITE_P(Keys, BoardKeyTable, testing::ValuesIn(kKeys),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                             std::string n;
                             for (const char* p = info.param.what; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

// The motif actions give button indices 0 to 3 in Skull, Atom, Mask, Barrel order, and Hint gives
// 4. The other actions checked here drop nothing and answer -1.
TEST(BoardKeys, DropsTheButtonOfItsMotifOrTheHint) {
    EXPECT_EQ(droppedButton(BoardAction::Skull), 0);
    EXPECT_EQ(droppedButton(BoardAction::Atom), 1);
    EXPECT_EQ(droppedButton(BoardAction::Mask), 2);
    EXPECT_EQ(droppedButton(BoardAction::Barrel), 3);
    EXPECT_EQ(droppedButton(BoardAction::Hint), 4);
    for (auto a : {BoardAction::None, BoardAction::Left, BoardAction::Empty, BoardAction::Bulb})
        EXPECT_EQ(droppedButton(a), -1);
}

// A start cell, the action applied, the cell expected afterwards, and whether move reports that
// the cursor changed.
struct MoveCase {
    int from;
    BoardAction arrow;
    int to;
    bool moved;
};

// Cells count row by row on a board six wide, so Right adds 1 and Down adds 6. Cell 5 ends the
// first row, so Right leaves it at 5, and 35 Up gives 35 - 6 = 29. A non-arrow action such as Hint
// leaves the cell where it is and answers false.
TEST(BoardCursor, MovesOneCellAndStopsAtTheEdges) {
    const MoveCase cases[] = {
        {0, BoardAction::Right, 1, true},   {0, BoardAction::Down, 6, true},   {0, BoardAction::Left, 0, false},
        {0, BoardAction::Up, 0, false},     {5, BoardAction::Right, 5, false}, {5, BoardAction::Down, 11, true},
        {6, BoardAction::Left, 6, false},   {11, BoardAction::Right, 11, false}, // no wrap to the next row
        {30, BoardAction::Down, 30, false}, {35, BoardAction::Right, 35, false}, {35, BoardAction::Down, 35, false},
        {35, BoardAction::Up, 29, true},    {35, BoardAction::Left, 34, true},   {14, BoardAction::Hint, 14, false},
    };
    // Each case starts from a fresh cursor, so no case depends on where the one before left it.
    for (const MoveCase& c : cases) {
        BoardCursor cursor;
        cursor.cell = c.from;
        EXPECT_EQ(cursor.move(c.arrow), c.moved) << c.from;
        EXPECT_EQ(cursor.cell, c.to) << c.from;
    }
}

// Ten moves each way overshoot the five steps to the far corner. The cursor therefore ends exactly
// at cell 35, which shows the extra moves stop at the edge instead of wrapping. row() and column()
// count from 0.
TEST(BoardCursor, WalksTheWholeBoardAndResetsToTheTopLeft) {
    BoardCursor cursor;
    for (int i = 0; i < 10; ++i) cursor.move(BoardAction::Down);
    for (int i = 0; i < 10; ++i) cursor.move(BoardAction::Right);
    EXPECT_EQ(cursor.cell, 35);
    EXPECT_EQ(cursor.row(), 5);
    EXPECT_EQ(cursor.column(), 5);
    // The cursor is marked shown before reset, so the test sees reset hide it as well as return it
    // to cell 0.
    cursor.shown = true;
    cursor.reset();
    EXPECT_EQ(cursor.cell, 0);
    EXPECT_FALSE(cursor.shown);
}

// One cell to describe: its index, its state, the motif its tag hides, and the expected English
// and French texts.
struct CellCase {
    int k;
    int16_t state;
    int16_t hidden;
    const char* english;
    const char* french;
};

// Rows and columns are told from 1. For cell 8, 8 / 6 = 1 and 8 % 6 = 2, so it reads row 2, column
// 3. States 0 to 3 name the placed motif whatever is hidden, 4 says hint followed by the hidden
// motif, 5 says empty and 7 says wrong.
TEST(AccessTexts, CellTellsRowColumnAndWhatItShows) {
    const CellCase cases[] = {
        {0, 0, 1, "Row 1, column 1: skull", "Ligne 1, colonne 1 : cr\xc3\xa2ne"},
        {8, 1, 1, "Row 2, column 3: atom", "Ligne 2, colonne 3 : atome"},
        {17, 2, 0, "Row 3, column 6: mask", "Ligne 3, colonne 6 : masque"},
        {30, 3, 3, "Row 6, column 1: barrel", "Ligne 6, colonne 1 : tonneau"},
        {35, 4, 0, "Row 6, column 6: hint: skull", "Ligne 6, colonne 6 : indice : cr\xc3\xa2ne"},
        {7, 4, 3, "Row 2, column 2: hint: barrel", "Ligne 2, colonne 2 : indice : tonneau"},
        {12, 5, 2, "Row 3, column 1: empty", "Ligne 3, colonne 1 : vide"},
        {12, 5, 5, "Row 3, column 1: empty", "Ligne 3, colonne 1 : vide"},
        {29, 7, 1, "Row 5, column 6: wrong", "Ligne 5, colonne 6 : faux"},
        // A hinted cell whose tag holds no motif says no motif.
        {1, 4, 5, "Row 1, column 2: hint", "Ligne 1, colonne 2 : indice"},
    };
    // French puts a space before each colon, and its strings are compared as UTF-8 bytes.
    for (const CellCase& c : cases) {
        EXPECT_EQ(cellText(c.k, c.state, c.hidden, Lang::English), c.english);
        EXPECT_EQ(cellText(c.k, c.state, c.hidden, Lang::French), c.french);
    }
}

TEST(AccessTexts, AScoredBoardSaysItsRightCells) {
    // Only a motif that stayed on the board is a right one; wrong, hinted and empty cells say so.
    const struct {
        int16_t state, hidden;
        const char *english, *french;
    } cases[] = {
        {1, 1, "Row 1, column 1: atom, right", "Ligne 1, colonne 1 : atome, correct"},
        {7, 1, "Row 1, column 1: wrong", "Ligne 1, colonne 1 : faux"},
        {4, 2, "Row 1, column 1: hint: mask", "Ligne 1, colonne 1 : indice : masque"},
        {5, 2, "Row 1, column 1: empty", "Ligne 1, colonne 1 : vide"},
    };
    // The trailing true asks for the scored wording. Every case uses cell 0, so only the state and
    // the hidden motif vary.
    for (const auto& c : cases) {
        EXPECT_EQ(cellText(0, c.state, c.hidden, Lang::English, true), c.english);
        EXPECT_EQ(cellText(0, c.state, c.hidden, Lang::French, true), c.french);
    }
}

// The counts, the points and the total are all passed as text, so the signs come out exactly as
// given. sheetText joins the rows in Hints, Wrong, Right, Time order and ends with the total.
TEST(AccessTexts, TheSheetAndTheCountersAreReadWholeWithTheirSigns) {
    const SheetNumbers n{{"1", "28", "7", "3"}, {"-20", "-560", "280", "-15"}, "-315"};
    EXPECT_EQ(sheetText(n, Lang::English), "Hints: 1, -20 points. Wrong: 28, -560 points. Right: 7, 280 points. "
                                "Time: 3, -15 points. Total: -315");
    EXPECT_EQ(sheetText(n, Lang::French), "Indices : 1, -20 points. Faux : 28, -560 points. Correct : 7, 280 points. "
                               "Temps : 3, -15 points. Total : -315");
    // The points and the time come in already formatted; countersText only names them and joins
    // them.
    EXPECT_EQ(countersText("-20", "00:01:05", Lang::English), "Points: -20. Time: 00:01:05");
    EXPECT_EQ(countersText("-20", "00:01:05", Lang::French), "Points : -20. Temps : 00:01:05");
    EXPECT_EQ(spokenText(Spoken::Saved, Lang::English), "Your score is saved");
    EXPECT_EQ(spokenText(Spoken::Saved, Lang::French), "Votre score est enregistré");
    EXPECT_EQ(spokenText(Spoken::HintKeeps, Lang::French), "une case d'indice garde son motif");
    EXPECT_EQ(spokenText(Spoken::NoGame, Lang::English), "No game under way: F1 to F4 start one");
}

TEST(AccessTexts, ScoreSheetBoxesAreNamedByTheirRows) {
    const struct {
        SheetRow row;
        const char* english;
        const char* french;
    } rows[] = {{SheetRow::Hints, "Hints", "Indices"}, {SheetRow::Wrong, "Wrong", "Faux"},
                {SheetRow::Right, "Right", "Correct"}, {SheetRow::Time, "Time", "Temps"}};
    // With false the box is named by its row alone; with true it is the row's points box and gets
    // ", points" added. Total is checked only with false.
    for (const auto& r : rows) {
        EXPECT_EQ(sheetBoxName(r.row, false, Lang::English), r.english);
        EXPECT_EQ(sheetBoxName(r.row, false, Lang::French), r.french);
        EXPECT_EQ(sheetBoxName(r.row, true, Lang::English), std::string(r.english) + ", points");
        EXPECT_EQ(sheetBoxName(r.row, true, Lang::French), std::string(r.french) + ", points");
    }
    EXPECT_EQ(sheetBoxName(SheetRow::Total, false, Lang::English), "Total");
    EXPECT_EQ(sheetBoxName(SheetRow::Total, false, Lang::French), "Total");
}

TEST(AccessTexts, EveryControlHasANameAndADescriptionInBothLanguages) {
    // The loop covers the integers 0 through Board cast to Control, so it relies on the controls
    // being numbered from 0 without gaps up to Board.
    for (int i = 0; i <= static_cast<int>(Control::Board); ++i) {
        for (const Lang lang : {Lang::English, Lang::French}) {
            const AccessText t = controlText(static_cast<Control>(i), lang);
            EXPECT_FALSE(t.name.empty()) << i << " " << int(lang);
            EXPECT_FALSE(t.description.empty()) << i << " " << int(lang);
        }
    }
    EXPECT_EQ(controlText(Control::Skull, Lang::English).name, "Skull");
    EXPECT_EQ(controlText(Control::Barrel, Lang::French).name, "Tonneau");
    EXPECT_EQ(controlText(Control::Hint, Lang::French).name, "Indice");
    // The Atom button's description must mention '2', the digit key that drops the atom.
    EXPECT_NE(controlText(Control::Atom, Lang::English).description.find('2'), std::string_view::npos);
    // counterText gives a counter's name in the chosen language, a colon, then the value as
    // passed.
    EXPECT_EQ(counterText(Control::Points, "-20", Lang::English), "Points: -20");
    EXPECT_EQ(counterText(Control::Time, "00:01:05", Lang::French), "Temps : 00:01:05");
}

} // namespace
