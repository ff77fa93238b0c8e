// A board key from the game's answer to the line said.
#include "logic/game/BoardKeyRun.h"

namespace vx {

std::string runBoardKey(const Play& play, BoardCursor& cursor, BoardAction action, bool readerSpeaksNames,
                        BoardHandlers& run) {
    if (action == BoardAction::None) return {};
    KeyOutcome outcome{action, cursor.cell, answerTo(play, action, cursor.cell), cellName(play, cursor.cell)};
    const Reader reader{readerSpeaksNames, cursor.shown && cursor.focused};
    if (outcome.answer == KeyAnswer::Ignored) return {};
    // A refusal of the phase leaves the board alone; a hinted cell takes the key and stays.
    if (outcome.answer == KeyAnswer::Acts || outcome.answer == KeyAnswer::HintKeeps) {
        switch (action) {
        case BoardAction::Left:
        case BoardAction::Right:
        case BoardAction::Up:
        case BoardAction::Down: {
            const bool wasShown = cursor.shown;
            const bool moved = cursor.move(action);
            cursor.shown = true;
            run.showCursor();
            if (moved || !wasShown) {
                run.focusCell(cursor.cell, !cursor.focused);
                cursor.focused = true;
            }
            outcome.atEdge = wasShown && !moved;
            break;
        }
        case BoardAction::Empty:
            cursor.shown = true;
            run.showCursor();
            run.emptyCell(cursor.cell);
            break;
        case BoardAction::Bulb: run.bulb(); break;
        // Reading leaves the board and the cursor as they are.
        case BoardAction::ReadRow:
        case BoardAction::ReadColumn:
        case BoardAction::ReadBoard:
        case BoardAction::ReadCounters:
        case BoardAction::None: break;
        case BoardAction::Skull:
        case BoardAction::Atom:
        case BoardAction::Mask:
        case BoardAction::Barrel:
        case BoardAction::Hint:
            cursor.shown = true;
            run.showCursor();
            run.drop(cursor.cell, droppedButton(action));
            break;
        }
    }
    return lineAfterKey(play, outcome, reader);
}

} // namespace vx
