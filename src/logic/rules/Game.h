// The rules of play, one step each: clock, drops, hints, reveal and scoring. The game object
// (Play) strings them into a game.
#pragma once

#include "logic/rules/Board.h"
#include "logic/files/GridTable.h"
#include "logic/rules/Scoring.h"

#include <array>
#include <cstdint>
#include <string>

namespace vx {

constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

struct Counters {
    int16_t Score = 0;
    int16_t Seconds = 0, Minutes = 0, Hours = 0;
    int16_t PenaltyMinutes = 0;
    int16_t HintCount = 0, RightCount = 0, WrongCount = 0;
    int16_t CurrentLevel = 0;
};

// The clock.
std::string clockText(const Counters& c);
void clockTick(Counters& c);

// A motif (0..3) or the hint (4) dropped on cell k.
void dropOnCell(Board& b, Counters& c, int k, int button);

// Hidden grid into the tags and every cell empty, as a level load does.
void loadHidden(Board& b, const GridRecord& grid);

// The reveal: every cell takes its hidden motif. A stored motif outside 0..3 (a corrupt table)
// leaves its cell empty, so the bulb counts it wrong.
void revealBoard(Board& b);

// Whether cell k holds the hidden motif; a hidden motif outside 0..3 is never matched.
bool cellRight(const Board& b, int k);

// The bulb's scoring of every cell not revealed by a hint.
void scoreBoard(Board& b, Counters& c);

// The score sheet of the game the counters have counted.
ScoreSheet makeSheet(const Counters& c);

// Marks painted when the score sheet closes: right cells their motif, wrong ones the cross,
// hinted ones their hidden motif on grey.
void markResults(Board& b);

} // namespace vx
