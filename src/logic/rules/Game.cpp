// Rules of play: the clock, drops and hints, the reveal, scoring.
#include "logic/rules/Game.h"

#include "logic/files/Numbers.h"
#include "logic/rules/Scoring.h"

namespace vx {

std::string clockText(const Counters& c) {
    return format2(c.Hours) + ":" + format2(c.Minutes) + ":" + format2(c.Seconds);
}

void clockTick(Counters& c) {
    c.Seconds = addSat(c.Seconds, 1);
    // At 60 seconds the tick carries one minute into both the clock and PenaltyMinutes, which,
    // unlike Minutes, is never wrapped, so it counts every whole minute played.
    if (c.Seconds == 60) {
        c.Seconds = 0;
        c.Minutes = addSat(c.Minutes, 1);
        c.PenaltyMinutes = addSat(c.PenaltyMinutes, 1);
    }
    // Checked after the seconds carry, so 00:59:59 becomes 01:00:00 in a single tick.
    if (c.Minutes == 60) {
        c.Minutes = 0;
        c.Hours = addSat(c.Hours, 1);
    }
}

void dropOnCell(Board& b, Counters& c, int k, int button) {
    if (k < 0 || k >= kCells) return;
    if (button >= 0 && button <= 3) {
        if (b.PlayerGrid[k] == kHinted) return; // a hinted cell keeps its hidden motif
        b.PaintMotif(k, button);
        b.PlayerGrid[k] = static_cast<int16_t>(button);
    } else if (button == kHintPicture) {
        b.clearPicture(k);
        // The picture was cleared so the grey back shows under the hidden motif; nothing stops a
        // second hint on the same cell, and that one is charged again.
        b.cells[k].back = kHintGrey;
        b.paintMotifPicture(k, b.hidden(k));
        b.PlayerGrid[k] = kHinted;
        c.Score = addSat(c.Score, kHintPoints);
        c.HintCount = addSat(c.HintCount, 1);
    }
}

void loadHidden(Board& b, const GridRecord& grid) {
    b.scored = false;
    for (int i = 0; i < kCells; ++i) {
        // The hidden motifs are kept as text in the tags, which hidden() reads back; no cell is
        // repainted here.
        b.Tag[i] = std::to_string(grid.cells[i]);
        b.PlayerGrid[i] = kEmpty;
    }
}

void revealBoard(Board& b) {
    b.scored = false; // the hidden grid shown is no verdict on what the player placed
    for (int k = 0; k < kCells; ++k) {
        const int16_t h = b.hidden(k);
        // A hidden value outside 0..3, such as the tag "5" that reset leaves, empties the cell.
        if (h < 0 || h > 3) {
            b.PlayerGrid[k] = kEmpty;
            continue;
        }
        b.PlayerGrid[k] = h;
        b.paintMotifPicture(k, h);
    }
}

bool cellRight(const Board& b, int k) {
    const int16_t h = b.hidden(k);
    return h >= 0 && h <= 3 && b.PlayerGrid[k] == h;
}

void scoreBoard(Board& b, Counters& c) {
    for (int i = 0; i < kCells; ++i) {
        // Cells a hint revealed are neither right nor wrong; empty cells fail cellRight and count
        // as wrong. For example, 30 right and 4 wrong add 30×40 − 4×20 = 1120.
        if (b.PlayerGrid[i] == kHinted) continue;
        if (!cellRight(b, i)) {
            c.Score = addSat(c.Score, kWrongPoints);
            c.WrongCount = addSat(c.WrongCount, 1);
            // Marking the cell kWrong makes later cellRight calls and RedrawBoard treat it as
            // wrong.
            b.PlayerGrid[i] = kWrong;
        } else {
            c.Score = addSat(c.Score, kRightPoints);
            c.RightCount = addSat(c.RightCount, 1);
        }
    }
    b.scored = true;
}

ScoreSheet makeSheet(const Counters& c) {
    // PenaltyMinutes, not the clock's Minutes, is the minute count, so the minutes of every hour
    // played are still charged.
    return scoreSheet(c.HintCount, c.WrongCount, c.RightCount, c.PenaltyMinutes);
}

void markResults(Board& b) {
    for (int i = 0; i < kCells; ++i) {
        if (b.PlayerGrid[i] == kHinted) continue;
        if (cellRight(b, i))
            b.paintMotifPicture(i, b.PlayerGrid[i]);
        else
            b.paint(i, kCrossPicture);
    }
    // Hinted cells are repainted in a second pass: their picture is cleared and the grey back
    // restored under the hidden motif.
    for (int i = 0; i < kCells; ++i) {
        if (b.PlayerGrid[i] != kHinted) continue;
        b.clearPicture(i);
        b.cells[i].back = kHintGrey;
        b.paintMotifPicture(i, b.hidden(i));
    }
}

} // namespace vx
