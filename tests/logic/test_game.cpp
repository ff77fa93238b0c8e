// Rules of play without a window: the clock, drops and hints, the reveal, scoring, number formats.
#include "logic/game/Play.h"
#include "logic/files/Numbers.h"

#include "PlayFixture.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Cell k hides motif k % 4.
using Played = test::PlayWithGrid;

} // namespace

// Each case ticks a fresh Counters from zero, one call per second: 3661 ticks give "01:01:01" and
// 61 penalty minutes, whole minutes only, and ticking never moves Score.
TEST(Clock, TicksFormatAndPenaltyMinutes) {
    const struct {
        int ticks;
        const char* text;
        int penalty;
    } cases[] = {{1, "00:00:01", 0},   {59, "00:00:59", 0},    {60, "00:01:00", 1},
                 {3599, "00:59:59", 59}, {3600, "01:00:00", 60}, {3661, "01:01:01", 61}};
    for (const auto& c : cases) {
        Counters k;
        for (int i = 0; i < c.ticks; ++i) clockTick(k);
        EXPECT_EQ(clockText(k), c.text) << c.ticks;
        EXPECT_EQ(k.PenaltyMinutes, c.penalty) << c.ticks;
        EXPECT_EQ(k.Score, 0);
    }
}

// These fields are set directly rather than ticked, so 123 hours keep all three digits while
// minutes and seconds are still padded to two.
TEST(Clock, HoursBeyondNinetyNineTakeMoreDigits) {
    Counters k;
    k.Hours = 123;
    k.Minutes = 4;
    k.Seconds = 5;
    EXPECT_EQ(clockText(k), "123:04:05");
}

// Cell 0 hides motif 0 and cell 1 hides motif 1; once hinted, cell 1 shows its hidden motif on
// grey and ignores later drops.
TEST(Drops, MotifsReplaceButNeverCoverAHint) {
    Played p;
    Board& b = p.board;
    dropOnCell(b, p.game, 0, 2);
    EXPECT_EQ(b.PlayerGrid[0], 2);
    dropOnCell(b, p.game, 0, 3); // another motif replaces it
    EXPECT_EQ(b.PlayerGrid[0], 3);
    // Only the newest motif is painted; the replaced 2 is not kept underneath.
    EXPECT_EQ(b.cells[0].painted, std::vector<int>{3});
    dropOnCell(b, p.game, 1, kHintPicture);
    dropOnCell(b, p.game, 1, 0);
    EXPECT_EQ(b.PlayerGrid[1], kHinted);
    EXPECT_EQ(b.cells[1].painted, std::vector<int>{1});
    EXPECT_EQ(b.cells[1].tile, kNoTile);
    EXPECT_EQ(b.cells[1].back, kHintGrey);
}

// Every drop of the hint picture charges again: two on cell 4 cost 2 × 20, and both count in
// HintCount.
TEST(Drops, EveryHintCostsEvenOnTheSameCell) {
    Played p;
    dropOnCell(p.board, p.game, 4, kHintPicture);
    dropOnCell(p.board, p.game, 4, kHintPicture);
    EXPECT_EQ(p.game.Score, -40);
    EXPECT_EQ(p.game.HintCount, 2);
}

// -32760 less a hint's 20 would be -32780, below the 16-bit minimum, so the score is held at
// -32768 instead of wrapping round.
TEST(Drops, ScoreStaysAtTheBottomOfItsRange) {
    Played p;
    p.game.Score = -32760;
    dropOnCell(p.board, p.game, 4, kHintPicture);
    EXPECT_EQ(p.game.Score, -32768);
}

TEST(Reveal, OnlyWithALoadedGridAndOnlyOnce) {
    Played p;
    dropOnCell(p.board, p.game, 7, kHintPicture);
    ASSERT_EQ(p.s.reveal().message, "");
    EXPECT_EQ(test::PlayAccess::gridLoaded(p.s), kFalse);
    // Every cell, the hinted cell 7 included, now holds its hidden motif k % 4.
    for (int k = 0; k < kCells; ++k) EXPECT_EQ(p.board.PlayerGrid[k], k % 4);
    EXPECT_EQ(p.s.reveal().message, "No Grid Loaded !!");
    scoreBoard(p.board, p.game); // every cell right, the hint already bought still counts
    EXPECT_EQ(p.game.RightCount, 36);
    EXPECT_EQ(p.game.WrongCount, 0);
    // 36 right cells at 40 each give 1440, less 20 for the one hint.
    EXPECT_EQ(makeSheet(p.game).total, 1440 - 20);
}

// Totals use +40 per right cell, -20 per hint and per wrong cell, and -5 per penalty minute:
// "mixed" is 1200 - 40 - 80 - 15 = 1065.
TEST(Scoring, SheetExamples) {
    const struct {
        const char* name;
        int right, hints, wrong, minutes;
        long long total;
    } cases[] = {{"all right", 36, 0, 0, 0, 1440},
                 {"all empty", 0, 0, 36, 0, -720},
                 {"mixed", 30, 2, 4, 3, 1065}};
    for (const auto& c : cases) {
        Counters k;
        k.RightCount = static_cast<int16_t>(c.right);
        k.HintCount = static_cast<int16_t>(c.hints);
        k.WrongCount = static_cast<int16_t>(c.wrong);
        k.PenaltyMinutes = static_cast<int16_t>(c.minutes);
        EXPECT_EQ(makeSheet(k).total, c.total) << c.name;
    }
}

// Cells 30 and 32 to 35 are the five wrong ones, empty cells included; the hinted cell 31 counts
// neither way, and the hint's 20 was already taken at its drop.
TEST(Scoring, EmptyCellsAreWrongHintedCellsAreSkipped) {
    Played p;
    for (int k = 0; k < 30; ++k) dropOnCell(p.board, p.game, k, k % 4);
    dropOnCell(p.board, p.game, 30, (30 + 1) % 4); // wrong motif
    dropOnCell(p.board, p.game, 31, kHintPicture);
    scoreBoard(p.board, p.game);
    EXPECT_EQ(p.game.RightCount, 30);
    EXPECT_EQ(p.game.WrongCount, 5);
    EXPECT_EQ(p.board.PlayerGrid[30], kWrong);
    EXPECT_EQ(p.board.PlayerGrid[35], kWrong);
    EXPECT_EQ(p.board.PlayerGrid[31], kHinted);
    EXPECT_EQ(p.game.Score, 30 * 40 - 5 * 20 - 20);

    // A wrong motif gets a cross on top, an empty cell gets the cross alone, and the hinted cell
    // shows its hidden motif on grey with no cross.
    markResults(p.board);
    EXPECT_EQ(p.board.cells[0].painted, std::vector<int>{0});
    EXPECT_EQ(p.board.cells[30].painted, (std::vector<int>{(30 + 1) % 4, kCrossPicture}));
    EXPECT_EQ(p.board.cells[35].painted, std::vector<int>{kCrossPicture});
    EXPECT_EQ(p.board.cells[31].painted, std::vector<int>{31 % 4});
    EXPECT_EQ(p.board.cells[31].back, kHintGrey);
}

// With 9 in every hidden cell the hint has nothing to paint; the hinted cell is skipped and the 35
// empty ones count wrong.
TEST(Scoring, ACorruptHiddenMotifNeitherCrashesNorPaintsGarbage) {
    Played p;
    loadHidden(p.board, test::gridRecord(test::filled(9)));
    dropOnCell(p.board, p.game, 0, kHintPicture);
    EXPECT_TRUE(p.board.cells[0].painted.empty());
    scoreBoard(p.board, p.game);
    markResults(p.board);
    EXPECT_EQ(p.game.WrongCount, 35);
    EXPECT_TRUE(p.board.cells[0].painted.empty());
}

// Zero padding never cuts, and format5 puts the sign before the padding; val takes the leading
// number after blanks or gives 0; cint16 rounds halves to even and clamps to 16 bits.
TEST(Numbers, FormatsAndConversions) {
    EXPECT_EQ(format2(3), "03");
    EXPECT_EQ(format2(123), "123");
    EXPECT_EQ(format5(40), "00040");
    EXPECT_EQ(format5(-10000), "-10000");
    EXPECT_EQ(format5(-40), "-00040");
    EXPECT_EQ(format5(0), "00000");
    EXPECT_DOUBLE_EQ(val("  -20 points"), -20.0);
    EXPECT_DOUBLE_EQ(val("abc"), 0.0);
    EXPECT_DOUBLE_EQ(val("1065"), 1065.0);
    EXPECT_EQ(cint16(2.5), 2);
    EXPECT_EQ(cint16(3.5), 4);
    EXPECT_EQ(cint16(-1e9), -32768);
    EXPECT_EQ(trim("  a b  "), "a b");
}

TEST(Reveal, AStoredMotifOutsideTheFourLeavesItsCellEmptyAndWrong) {
    // A corrupt table: 4 would read as a hint (skipped by the bulb), 5 as an empty cell that
    // "matches", -1 and 9 as nothing at all.
    const struct {
        int16_t stored;
    } cases[] = {{4}, {5}, {-1}, {9}};
    // Only cell 0 is corrupted, so the other 35 cells come out right after the reveal.
    for (const auto& c : cases) {
        test::Cells cells = test::cycling();
        cells[0] = c.stored;
        Played p(cells);
        ASSERT_EQ(p.s.reveal().message, "") << c.stored;
        EXPECT_EQ(p.board.PlayerGrid[0], kEmpty) << c.stored;
        EXPECT_TRUE(p.board.cells[0].painted.empty()) << c.stored;
        scoreBoard(p.board, p.game);
        EXPECT_EQ(p.game.RightCount, 35) << c.stored;
        EXPECT_EQ(p.game.WrongCount, 1) << c.stored;
        EXPECT_EQ(p.board.PlayerGrid[0], kWrong) << c.stored;
    }
}
