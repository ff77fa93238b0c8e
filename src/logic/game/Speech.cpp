// The screen reader's names and lines, made from the game.
#include "logic/game/Speech.h"

#include "logic/texts/WindowTexts.h"

#include <array>

namespace vx {

namespace {

// English puts the colon right after the word; any other Lang gets a space before it as well.
std::string_view colon(Lang lang) { return lang == Lang::English ? ": " : " : "; }

// The sheet's count and product of a row, as its boxes show them.
long long sheetNumber(const ScoreSheet& s, SheetRow row, bool product) {
    // The product flag picks the points box over the count box; Total has only one box, so it
    // ignores the flag.
    switch (row) {
    case SheetRow::Hints: return product ? s.totHint : s.hints;
    case SheetRow::Wrong: return product ? s.totWrong : s.wrong;
    case SheetRow::Right: return product ? s.totRight : s.right;
    case SheetRow::Time: return product ? s.totPenalty : s.penalty;
    case SheetRow::Total: return s.total;
    }
    // Reached only for a SheetRow value outside the five cases, which reads as 0.
    return 0;
}

// Why a motif, the hint or the bulb does nothing in this phase.
KeyAnswer refusedByPhase(const Play& play) {
    // The editor gets its own refusal; every other phase that bars the drop is answered as no game
    // under way.
    return play.phase() == Phase::Editing ? KeyAnswer::NotInEditor : KeyAnswer::NoGame;
}

} // namespace

std::string cellName(const Play& play, int k) {
    const Board& b = play.board();
    // The cell's shown state, its hidden motif from the tag and the board's scored flag all go to
    // cellText, so a verdict can only be added after the bulb.
    return cellText(k, b.PlayerGrid[static_cast<size_t>(k)], b.hidden(k), play.language(), b.scored);
}

namespace {

std::string readLine(const Play& play, BoardLine line, int index) {
    // An index outside 0..5 yields an empty line instead of reading past the grid.
    if (index < 0 || index >= BoardCursor::kSide) return {};
    const Board& b = play.board();
    std::array<CellShown, 6> cells;
    for (int i = 0; i < BoardCursor::kSide; ++i) {
        // Row index 2 walks cells 12..17; column index 2 walks cells 2, 8, 14, 20, 26, 32.
        const int k = line == BoardLine::Row ? index * BoardCursor::kSide + i : i * BoardCursor::kSide + index;
        cells[static_cast<size_t>(i)] = {b.PlayerGrid[static_cast<size_t>(k)], b.hidden(k)};
    }
    // The text numbers the line from 1, so index 2 is spoken as row 3.
    return boardLineText(line, index + 1, cells, play.language(), b.scored);
}

Edge edgeOf(BoardAction arrow) {
    switch (arrow) {
    case BoardAction::Left: return Edge::Left;
    case BoardAction::Right: return Edge::Right;
    case BoardAction::Up: return Edge::Top;
    // Down, and any action that is not an arrow, maps to the bottom edge; lineAfterKey calls this
    // only for the four arrows.
    default: return Edge::Bottom;
    }
}

} // namespace

std::string rowLine(const Play& play, int row) { return readLine(play, BoardLine::Row, row); }

std::string columnLine(const Play& play, int column) { return readLine(play, BoardLine::Column, column); }

std::string boardLine(const Play& play, int cursorCell) {
    const Board& b = play.board();
    BoardCounts c;
    c.scored = b.scored;
    for (int r = 0; r < BoardCursor::kSide; ++r) {
        bool complete = true;
        for (int col = 0; col < BoardCursor::kSide; ++col) {
            const int16_t state = b.PlayerGrid[static_cast<size_t>(r * BoardCursor::kSide + col)];
            // Any value 0..3 counts as a placed motif; a value that is neither a motif, a hint nor
            // a wrong mark, kEmpty included, counts as empty.
            if (state >= 0 && state <= 3) {
                ++c.motifs;
            } else if (state == kHinted) {
                ++c.hints;
            } else if (state == kWrong) {
                ++c.wrong;
                complete = false;
            } else {
                ++c.empty;
                complete = false;
            }
        }
        // A row is complete when it holds only motifs and hints: one wrong or empty cell keeps it
        // out of the list, which is numbered from 1.
        if (complete) c.completeRows.push_back(r + 1);
    }
    // The cursor's cell becomes a place counted from 1: cell 14 gives row 3, column 3.
    c.cursorRow = cursorCell / BoardCursor::kSide + 1;
    c.cursorColumn = cursorCell % BoardCursor::kSide + 1;
    return boardText(c, play.language());
}

std::string pointsName(const Play& play) { return counterText(Control::Points, play.pointsShown(), play.language()); }

std::string timeName(const Play& play) { return counterText(Control::Time, play.timeShown(), play.language()); }

std::string countersLine(const Play& play) {
    return countersText(play.pointsShown(), play.timeShown(), play.language());
}

std::string sheetBoxLine(const ScoreSheet& sheet, SheetRow row, bool product, Lang lang) {
    // The product flag chooses the box's name and its number together, through the same
    // sheetNumber the title line uses.
    return sheetBoxName(row, product, lang) + std::string(colon(lang)) + std::to_string(sheetNumber(sheet, row, product));
}

std::string sheetTitleLine(const ScoreSheet& sheet, Lang lang) {
    SheetNumbers n;
    // Only the four counted rows fill counts and products, indexed by each row's enum value; the
    // total has no count and is set on its own below.
    for (const SheetRow row : {SheetRow::Hints, SheetRow::Wrong, SheetRow::Right, SheetRow::Time}) {
        const size_t i = static_cast<size_t>(row);
        n.counts[i] = std::to_string(sheetNumber(sheet, row, false));
        n.products[i] = std::to_string(sheetNumber(sheet, row, true));
    }
    n.total = std::to_string(sheet.total);
    return std::string(windowText(WindowText::SheetTitle, lang)) + ". " + sheetText(n, lang);
}

std::string congratulationLine(Lang lang) {
    return std::string(windowText(WindowText::NameCongratulation, lang)) + " " +
           std::string(windowText(WindowText::NameInTopTen, lang));
}

KeyAnswer answerTo(const Play& play, BoardAction action, int cell) {
    // A blocked main window silences every key before the cell is even looked at.
    if (!play.mainUsable()) return KeyAnswer::Ignored;
    // The cell is checked for a hint only when it lies on the board, so an index outside
    // 0..kCells-1 reads as not hinted.
    const bool hinted = cell >= 0 && cell < kCells && play.board().PlayerGrid[static_cast<size_t>(cell)] == kHinted;
    switch (action) {
    case BoardAction::None: return KeyAnswer::Ignored;
    case BoardAction::Left:
    case BoardAction::Right:
    case BoardAction::Up:
    case BoardAction::Down:
    // Reading changes nothing: it answers whenever the main window takes keys.
    case BoardAction::ReadRow:
    case BoardAction::ReadColumn:
    case BoardAction::ReadBoard:
    case BoardAction::ReadCounters: return KeyAnswer::Acts;
    // Delete on a hinted cell reaches it but leaves the hint in place.
    case BoardAction::Empty: return hinted ? KeyAnswer::HintKeeps : KeyAnswer::Acts;
    // The bulb answers while the hint could be dragged: during a game.
    case BoardAction::Bulb: return play.mayDrop(kHintPicture) ? KeyAnswer::Acts : refusedByPhase(play);
    default: break;
    }
    // Only the four motifs and the hint get here; each one is allowed or refused by whether the
    // game lets that button be dropped now.
    const int button = droppedButton(action);
    if (!play.mayDrop(button)) return refusedByPhase(play);
    // A second hint on a hinted cell still acts, since it is charged again; a motif there is kept
    // out.
    return hinted && button != kHintPicture ? KeyAnswer::HintKeeps : KeyAnswer::Acts;
}

std::string lineAfterKey(const Play& play, const KeyOutcome& o, Reader reader) {
    const Lang lang = play.language();
    switch (o.answer) {
    case KeyAnswer::Ignored: return {};
    case KeyAnswer::NoGame: return std::string(spokenText(Spoken::NoGame, lang));
    case KeyAnswer::NotInEditor: return std::string(spokenText(Spoken::NotInEditor, lang));
    case KeyAnswer::HintKeeps: return o.nameBefore + std::string(colon(lang)) + std::string(spokenText(Spoken::HintKeeps, lang));
    case KeyAnswer::Acts: break;
    }
    // From here the key acted: readings and arrows build their own line from the game as it now
    // stands.
    switch (o.action) {
    // The row and column come from the cursor cell's index: cell 14 reads row index 2 and column
    // index 2.
    case BoardAction::ReadRow: return rowLine(play, o.cell / BoardCursor::kSide);
    case BoardAction::ReadColumn: return columnLine(play, o.cell % BoardCursor::kSide);
    case BoardAction::ReadBoard: return boardLine(play, o.cell);
    case BoardAction::ReadCounters: return countersLine(play);
    case BoardAction::Left:
    case BoardAction::Right:
    case BoardAction::Up:
    // An arrow is heard through the focus it moves; against the edge, the edge is said.
    case BoardAction::Down: return o.atEdge ? std::string(edgeText(edgeOf(o.action), lang)) : std::string();
    default: break;
    }
    // The bulb, and any action that drops nothing, says nothing here; only a drop or Delete goes
    // on to the cell's name.
    if (o.action != BoardAction::Empty && droppedButton(o.action) < 0) return {};
    // The name is taken after the key acted, so comparing it with nameBefore tells whether the
    // cell changed.
    const std::string name = cellName(play, o.cell);
    // The reader says a new name of its focus itself; a name that stayed it does not.
    const bool nameHeard = reader.speaksFocusedNameChange && reader.focusOnCell && name != o.nameBefore;
    // Every hint costs its points, a second one on the same cell too: they are always said.
    if (o.action == BoardAction::Hint) return nameHeard ? pointsName(play) : name + ". " + pointsName(play);
    // A motif drop or Delete says the new name unless the reader already spoke it; a drop that
    // left the name unchanged is said here.
    return nameHeard ? std::string() : name;
}

} // namespace vx
