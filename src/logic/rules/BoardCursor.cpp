// Keys of the board and the cursor's moves.
#include "logic/rules/BoardCursor.h"

namespace vx {

BoardAction boardActionOf(int keyCode, int shift) {
    // Any nonzero shift sum returns None before the key code is read.
    if (shift != 0) return BoardAction::None;
    switch (keyCode) {
    case key::Left: return BoardAction::Left;
    case key::Right: return BoardAction::Right;
    case key::Up: return BoardAction::Up;
    case key::Down: return BoardAction::Down;
    case key::H: return BoardAction::Hint;
    case key::Delete:
    case key::Backspace: return BoardAction::Empty;
    case key::Return: return BoardAction::Bulb;
    case key::R: return BoardAction::ReadRow;
    case key::C: return BoardAction::ReadColumn;
    case key::B: return BoardAction::ReadBoard;
    case key::P: return BoardAction::ReadCounters;
    default: break;
    }
    // Digits 1..4, from the main row or the keypad, give Skull plus m, which relies on Skull,
    // Atom, Mask and Barrel following each other in BoardAction: key 51 gives Mask.
    for (int m = 0; m < 4; ++m)
        if (keyCode == key::Digit1 + m || keyCode == key::Numpad1 + m)
            return static_cast<BoardAction>(static_cast<int>(BoardAction::Skull) + m);
    return BoardAction::None;
}

int droppedButton(BoardAction action) {
    // The motif actions map to their button numbers, and Hint maps to 4, which is kHintPicture in
    // the drop rules.
    switch (action) {
    case BoardAction::Skull: return 0;
    case BoardAction::Atom: return 1;
    case BoardAction::Mask: return 2;
    case BoardAction::Barrel: return 3;
    case BoardAction::Hint: return 4;
    default: return -1;
    }
}

bool BoardCursor::move(BoardAction arrow) {
    int r = row(), c = column();
    switch (arrow) {
    case BoardAction::Left: --c; break;
    case BoardAction::Right: ++c; break;
    case BoardAction::Up: --r; break;
    case BoardAction::Down: ++r; break;
    default: return false;
    }
    // The move is worked out first and kept only inside the 6-by-6 board: cell 5 with Right gives
    // column 6, so cell stays 5 and false is returned.
    if (r < 0 || r >= kSide || c < 0 || c >= kSide) return false;
    cell = r * kSide + c;
    return true;
}

} // namespace vx
