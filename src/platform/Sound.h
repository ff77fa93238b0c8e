// Sound through SDL2: a wave file played to its end.
#pragma once

#include "platform/Services.h"

#include <cstdint>

namespace vx {

// Plays the wave file on the audio device and returns once it has ended. While it plays,
// the windows keep repainting but take no input. False at once when the file is missing or
// unreadable, when no audio device can be opened, or when a sound is already playing.
class SdlSound final : public SoundSeam {
public:
    SdlSound() = default;
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    bool playWave(const QString& path) override;

private:
    bool audioUp_ = false;
    bool playing_ = false;
};

// The game's PlayWave: -1 when the sound was played, 0 when it was not (no sound seam either).
int16_t PlayWave(SoundSeam* sound, const QString& path);

} // namespace vx
