// The game's shared state (one struct, owned by the application and handed to each window)
// and the rules of play that need no window: clock, drops, hints, reveal and scoring.
#pragma once

#include "board/Board.h"
#include "files/GridTable.h"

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

struct Shared {
    Board board;
    Counters game;
    int16_t GridLoaded = kFalse;
    int16_t IntroSound = kTrue;
    int16_t IntroTicks = 0;
    int16_t LangEnglish = kTrue;
    int16_t ScoreRank = 0;
    int16_t GridSaved = kFalse;
    std::string SavePrompt;
    std::string StartPath; // ends in a separator
    std::string DataPath;  // ends in a separator
    std::array<GridRecord, 4> gridBuffer{};                 // one per level
    std::array<std::array<uint8_t, 22>, 4> scoreBuffer{};   // one per level
    std::array<uint8_t, 265> configBuffer{};                 // the configuration record read at start-up
    bool configValid = false;                                // it carried the signature
    bool introAtStartup = true;                              // tests turn the start-up intro off
};

// Whether the language flag says English (-1) or French (anything else).
inline bool english(const Shared& s) { return s.LangEnglish == kTrue; }

// The clock.
std::string clockText(const Counters& c);
void clockTick(Counters& c);

// A motif (0..3) or the hint (4) dropped on cell k.
void dropOnCell(Board& b, Counters& c, int k, int button);

// Hidden grid into the tags and every cell empty, as a level load does.
void loadHidden(Board& b, const GridRecord& grid);

// The reveal; false when no grid is loaded (the caller shows the message).
bool reveal(Shared& s);

// The bulb's scoring of every cell not revealed by a hint.
void scoreBoard(Board& b, Counters& c);

// The four rows of the score sheet and the total.
struct ScoreSheet {
    long long hints, wrong, right, penalty;
    long long totHint, totWrong, totRight, totPenalty, total;
};
ScoreSheet makeSheet(const Counters& c);

// Marks painted when the score sheet closes: right cells their motif, wrong ones the cross,
// hinted ones their hidden motif on grey.
void markResults(Board& b);

} // namespace vx
