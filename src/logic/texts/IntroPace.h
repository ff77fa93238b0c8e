// How often the intro window's scroll timer fires.
#pragma once

namespace vx {

// The scroll is counted in ticks of a 1 ms timer, and the desktop it was first tuned on
// delivered that timer about every 16 ms; so one tick every 16 ms keeps the intro's length
// (490 ticks, about eight seconds plus the sound) as it was meant to be.
inline constexpr int kIntroTickMs = 16;

} // namespace vx
