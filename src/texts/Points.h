// What the rules pay and charge: each right cell, each wrong one, each hint and each whole minute
// on the clock. The scoring counts with them and the texts that quote them are made from them.
#pragma once

namespace vx {

constexpr int kRightPoints = 40;
constexpr int kWrongPoints = -20;
constexpr int kHintPoints = -20;
constexpr int kMinutePoints = -5;

} // namespace vx
