// Sound through SDL2: a wave file played to its end.
#pragma once

#include "platform/Services.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vx {

// The sound library, opened when the first sound is to play: the game shows its windows
// without waiting for it and its dozens of audio and display libraries.
inline constexpr const char* kSoundLibrary = "libSDL2-2.0.so.0";

// Plays the wave file on the audio device and returns once it has ended. While it plays,
// the windows keep repainting but take no input. False at once when the file is missing or
// unreadable, when the sound library cannot be loaded, when no audio device can be opened,
// or when a sound is already playing.
class SdlSound final : public SoundSeam {
public:
    explicit SdlSound(std::string library = kSoundLibrary);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    bool playWave(const QString& path) override;

    struct Api;

private:
    const Api* api(); // null when the library or one of its functions is missing

    std::string library_;
    std::unique_ptr<Api> api_;
    bool loadTried_ = false;
    bool audioUp_ = false;
    bool playing_ = false;
};

// The game's PlayWave: -1 when the sound was played, 0 when it was not (no sound seam either).
int16_t PlayWave(SoundSeam* sound, const QString& path);

} // namespace vx
