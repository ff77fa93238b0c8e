// How a game is scored: what each right cell, each wrong one, each hint and each whole minute on
// the clock brings, and the score sheet they add up to. The steps of play (board/Game.cpp) count
// with these numbers, and the texts that quote a price (the hint's tip, the sheet's factors, the
// help) are made from them, so a change here changes the rules and every text at once.
#pragma once

namespace vx {

constexpr int kRightPoints = 40;
constexpr int kWrongPoints = -20;
constexpr int kHintPoints = -20;
constexpr int kMinutePoints = -5;

// The four rows of the score sheet (how many, and what they bring) and the total.
struct ScoreSheet {
    long long hints, wrong, right, penalty;
    long long totHint, totWrong, totRight, totPenalty, total;
};

// The sheet of a game with `hints` hints taken, `wrong` and `right` cells scored by the bulb and
// `minutes` whole minutes on the clock.
constexpr ScoreSheet scoreSheet(long long hints, long long wrong, long long right, long long minutes) {
    ScoreSheet s{hints, wrong, right, minutes, 0, 0, 0, 0, 0};
    s.totHint = hints * kHintPoints;
    s.totWrong = wrong * kWrongPoints;
    s.totRight = right * kRightPoints;
    s.totPenalty = minutes * kMinutePoints;
    s.total = s.totRight + s.totHint + s.totWrong + s.totPenalty;
    return s;
}

} // namespace vx
