// What the game tells a screen reader, in English and French: the names and descriptions of the
// main window's controls, what each cell of the board shows, and the score sheet's boxes.
// Plain C++ (UTF-8), so the tables are checked without windows.
#pragma once

#include "logic/files/Lang.h"

#include <cstdint>
#include <string>
#include <string_view>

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
    " Keys: arrows move the cursor, 1 2 3 4 place a motif, H a hint, Delete empties, Return the bulb, P reads the counters";

} // namespace vx
