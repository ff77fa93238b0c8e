// What a board key runs, written once: the game's answer, the cursor's move or the operation the
// key stands for on the cursor's cell, and the line said after it. The main window carries the
// operations out through its handlers (the same a drop, a click on a cell or on the bulb runs);
// the logic tests carry them out on the game itself. Plain C++.
#pragma once

#include "logic/game/Speech.h"
#include "logic/rules/BoardCursor.h"

#include <string>

namespace vx {

// The operations a board key may run, as the host of the board carries them out.
class BoardHandlers {
public:
    virtual ~BoardHandlers() = default;
    // The cursor's frame is drawn where the cursor now is.
    virtual void showCursor() = 0;
    // The reader's focus goes to the cursor's cell; `first` when it enters the board there, with
    // the board's description.
    virtual void focusCell(int cell, bool first) = 0;
    // A click on the cell: it empties.
    virtual void emptyCell(int cell) = 0;
    // A motif button (0 ... 3) or the hint (4) dropped on the cell.
    virtual void drop(int cell, int button) = 0;
    // A click on the bulb.
    virtual void bulb() = 0;
};

// Runs the board action of a key on the cursor: asks the game whether it acts, runs what it
// stands for through `run`, and returns the line to say (empty for none). `readerSpeaksNames`:
// the screen reader speaks its focused cell's new name by itself. The game is read again after
// the handlers ran, so `play` is the game they change.
std::string runBoardKey(const Play& play, BoardCursor& cursor, BoardAction action, bool readerSpeaksNames,
                        BoardHandlers& run);

} // namespace vx
