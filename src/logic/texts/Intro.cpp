// One tick of the intro's scroll.
#include "logic/texts/Intro.h"

namespace vx {

// The counter stops at INT16_MAX, so it cannot wrap. The window closes on tick 491, and the sound
// plays only on tick 230, and only if it is still unplayed.
IntroTick countIntroTick(int16_t& introTicks, int16_t introSound) {
    if (introTicks < INT16_MAX) ++introTicks;
    if (introTicks > kIntroLastTick) return IntroTick::Close;
    if (introTicks == kIntroSoundTick && introSound == -1) return IntroTick::PlaySound;
    return IntroTick::Scroll;
}

// For example, 3600 becomes 3575; a top below -2640 goes back to 3600.
int scrollIntroText(int top) {
    top -= kIntroStep;
    return top < kIntroWrapBelow ? kIntroTextStart : top;
}

} // namespace vx
