// The intro's scroll, counted in timer ticks: where the credits stand, when the sound plays
// and when the window closes. Plain C++, so the whole run can be replayed without a window.
#pragma once

#include <cstdint>

namespace vx {

// Label tops in twips.
inline constexpr int kIntroTextStart = 3600;   // at each opening and after each wrap
inline constexpr int kIntroStep = 25;          // upward, once a tick
inline constexpr int kIntroWrapBelow = -2640;  // a top below this goes back to the start
inline constexpr int16_t kIntroSoundTick = 230;
inline constexpr int16_t kIntroLastTick = 490; // the tick after it closes the window

enum class IntroTick {
    Close,     // the intro has run its course
    PlaySound, // play the wave before the text moves
    Scroll,    // just move the text
};

// The first steps of a tick: counts it in `introTicks` and says what follows.
// The sound is due only while `introSound` is -1 (not yet played in this run).
IntroTick countIntroTick(int16_t& introTicks, int16_t introSound);

// The label's top after one step of the scroll.
int scrollIntroText(int top);

} // namespace vx
