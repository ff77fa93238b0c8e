// What the game tells a screen reader, in English and French: the names and descriptions of the
// main window's controls, what each cell of the board shows, and the score sheet's boxes.
// Plain C++ (UTF-8), so the tables are checked without windows.
#pragma once

#include "logic/files/Lang.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

enum class Control { Skull, Atom, Mask, Barrel, Hint, Bulb, FrenchFlag, EnglishFlag, Points, Time, Board };

struct AccessText {
    std::string_view name;
    std::string_view description;
};

AccessText controlText(Control control, Lang lang);

// The motif names as a cell tells them: "skull", "atom", "mask", "barrel" (m 0 ... 3).
std::string_view motifWord(int m, Lang lang);

// What cell k (0 ... 35) tells: its row and column from 1 and what it shows, from its state in the
// player grid and its hidden motif: "Row 2, column 3: atom", "Row 1, column 1: hint: skull",
// "... empty", "... wrong". Once the bulb has scored the board, a motif that stays is a right
// one: "Row 2, column 3: atom, right".
std::string cellText(int k, int16_t state, int16_t hidden, Lang lang, bool scored = false);

// What a cell shows in a word or two, as a row or a column is read: "skull", "hint mask", "empty",
// "wrong"; once the bulb has scored the board, a motif that stays is "skull right". For `count`
// cells alike in a row, the count and the plural: "3 empty", "2 skulls right", "2 hint masks".
std::string cellWord(int16_t state, int16_t hidden, Lang lang, bool scored = false, int count = 1);

// A row or a column read whole, from its number (from 1) and its cells in order, cells alike side
// by side said once with their count: "Row 2: skull, atom, empty, hint mask, empty, barrel",
// "Row 3: 2 wrong, skull right, 3 wrong".
enum class BoardLine { Row, Column };
struct CellShown {
    int16_t state = 5; // the player grid's state
    int16_t hidden = 0;
};
std::string boardLineText(BoardLine line, int number, const std::array<CellShown, 6>& cells, Lang lang, bool scored);

// The board at a glance: how many cells are empty, hold a motif (right or wrong once the board is
// scored) or a hint, which rows (from 1) have no empty or wrong cell, and where the cursor is:
// "Board: 30 empty, 4 motifs, 2 hints. Complete rows: 1, 3. Cursor: row 2, column 3".
struct BoardCounts {
    int empty = 0, motifs = 0, hints = 0, wrong = 0;
    bool scored = false;
    std::vector<int> completeRows;
    int cursorRow = 1, cursorColumn = 1;
};
std::string boardText(const BoardCounts& counts, Lang lang);

// The edge an arrow pressed against it meets: "Left edge", "Bord gauche".
enum class Edge { Left, Right, Top, Bottom };
std::string_view edgeText(Edge edge, Lang lang);

// What the game says on its own after a key, or when a window opens or closes.
enum class Spoken {
    HintKeeps,   // a motif or Delete on a cell a hint revealed
    NoGame,      // a motif, the hint or the bulb outside a game
    NotInEditor, // the hint or the bulb while a grid is drawn
    Saved,       // the name window's Save stored the score
};
std::string_view spokenText(Spoken what, Lang lang);

// The score sheet read whole, from the numbers its boxes show (counts and products of the rows
// hints, wrong, right and time, then the total):
// "Hints: 1, -20 points. Wrong: 28, -560 points. Right: 7, 280 points. Time: 0, 0 points. Total: -300".
struct SheetNumbers {
    std::string counts[4], products[4], total;
};
std::string sheetText(const SheetNumbers& numbers, Lang lang);

// The name of a counter label with what it shows: "Points: -20", "Time: 00:01:05".
std::string counterText(Control counter, std::string_view shown, Lang lang);

// The score sheet's boxes, named by their rows. The count box takes the row's name, the product
// box the row's name with ", points"; Total names the final total.
enum class SheetRow { Hints, Wrong, Right, Time, Total };
std::string sheetBoxName(SheetRow row, bool product, Lang lang);

// Both counters, as the P key reads them: "Points: -20. Time: 00:01:05".
std::string countersText(std::string_view points, std::string_view time, Lang lang);

// The board's tooltip, which names the keys (tooltips stay English in both languages).
inline constexpr std::string_view kBoardToolTip =
    " Keys: arrows move the cursor, 1 2 3 4 place a motif, H a hint, Delete empties, Return the bulb, "
    "R C B read the row, the column, the board, P reads the counters";

} // namespace vx
