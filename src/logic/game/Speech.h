// What a screen reader hears of the game, rendered from the game as the windows are: what each
// cell and counter is called, the score sheet read by its rows, and the line said after a board
// key, from the game's state and what the key did. Plain C++; the windows only hand the names
// and lines on.
#pragma once

#include "logic/rules/BoardCursor.h"
#include "logic/game/Play.h"
#include "logic/texts/AccessTexts.h"

#include <string>

namespace vx {

// What cell k is called: its place, what it shows, and its verdict while the scored board is
// shown ("Row 2, column 3: atom, right").
std::string cellName(const Play& play, int k);

// A row or a column read whole by what each cell shows, and the board at a glance with the
// cursor's place (row and column from 0 here, from 1 in the lines):
// "Row 2: skull, atom, empty, hint mask, empty, barrel".
std::string rowLine(const Play& play, int row);
std::string columnLine(const Play& play, int column);
std::string boardLine(const Play& play, int cursorCell);

// The counters as the game shows them: "Points: -20", "Time: 00:01:05"; P reads both.
std::string pointsName(const Play& play);
std::string timeName(const Play& play);
std::string countersLine(const Play& play);

// The score sheet the game computed: a box by its row ("Hints: 1", "Hints, points: -20",
// "Total: -660"), and the whole sheet as its title reads it.
std::string sheetBoxLine(const ScoreSheet& sheet, SheetRow row, bool product, Lang lang);
std::string sheetTitleLine(const ScoreSheet& sheet, Lang lang);

// The name window's congratulation, as its two title lines read together
// ("Congratulation! You AreIn the Top 10").
std::string congratulationLine(Lang lang);

// How the game answers a board key, asked before the key acts.
enum class KeyAnswer {
    Acts,        // the key does what it says (an arrow, a drop, Delete, the bulb, a reading)
    Ignored,     // the main window takes no input: a side window blocks it, or the intro
    NoGame,      // a motif, the hint or the bulb with no game under way
    NotInEditor, // the hint or the bulb while a grid is drawn
    HintKeeps,   // a motif or Delete on a cell a hint revealed: the key reaches it, the cell stays
};
KeyAnswer answerTo(const Play& play, BoardAction action, int cell);

// What a board key did: its action on the cursor's cell, the game's answer, the cell's name
// before the key, and whether an arrow met the edge of the board (the cursor shown and not moved).
struct KeyOutcome {
    BoardAction action = BoardAction::None;
    int cell = 0;
    KeyAnswer answer = KeyAnswer::Acts;
    std::string nameBefore;
    bool atEdge = false;
};

// What the screen reader does by itself: whether it speaks the focused control's new name, and
// whether the cursor's cell has its focus.
struct Reader {
    bool speaksFocusedNameChange = false;
    bool focusOnCell = false;
};

// The line said after a board key, from the game as the key left it; empty for none. Where the
// reader speaks the focused cell's new name itself, a line that would only repeat it is left
// out, and only what the name does not carry is said.
std::string lineAfterKey(const Play& play, const KeyOutcome& outcome, Reader reader);

} // namespace vx
