// The board cursor of keyboard play: one cell, moved by the arrow keys, and the table that turns
// a key of the main window into a board action. Plain C++; the main window only mirrors it.
#pragma once

#include <cstdint>

namespace vx {

// Key codes as the main window's Form_KeyDown receives them (the desktop's virtual key codes),
// and its shift state: a sum of these bits.
namespace key {
constexpr int Backspace = 8;
constexpr int Return = 13; // Return, and Enter of the keypad
constexpr int Escape = 27;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Delete = 46;
constexpr int Digit1 = 49; // 1 ... 4 are 49 ... 52
constexpr int B = 66;
constexpr int C = 67;
constexpr int H = 72;
constexpr int P = 80;
constexpr int R = 82;
constexpr int Numpad1 = 97; // 1 ... 4 of the keypad are 97 ... 100
constexpr int ShiftBit = 1;
constexpr int CtrlBit = 2;
constexpr int AltBit = 4;
} // namespace key

enum class BoardAction {
    None,
    Left,
    Right,
    Up,
    Down,
    Skull,  // motif 0
    Atom,   // motif 1
    Mask,   // motif 2
    Barrel, // motif 3
    Hint,
    Empty,
    Bulb,
    ReadRow,    // the cursor's row read left to right
    ReadColumn, // its column read top to bottom
    ReadBoard,  // the board at a glance: the counts, the complete rows, the cursor's place
    ReadCounters, // the points and the time
};

// The board action of a key, or None. A key held with Shift, Ctrl or Alt is never a board key:
// those combinations belong to the menus.
BoardAction boardActionOf(int keyCode, int shift);

// The motif button (0 ... 4, 4 the hint) that an action drops, or -1.
int droppedButton(BoardAction action);

struct BoardCursor {
    static constexpr int kSide = 6;

    int cell = 0;       // 0 ... 35
    bool shown = false; // drawn from the first board key until the game ends
    // The screen reader's focus is on the cursor's cell: an arrow moved it there since the main
    // window was last activated. The board's description comes with that first cell.
    bool focused = false;

    // A new board (a level start, the editor opening): cell 0, not drawn.
    void reset() {
        cell = 0;
        shown = false;
        focused = false;
    }
    int row() const { return cell / kSide; }
    int column() const { return cell % kSide; }
    // One cell in the direction of an arrow action, stopping at the edges; true when it moved.
    bool move(BoardAction arrow);
};

} // namespace vx
