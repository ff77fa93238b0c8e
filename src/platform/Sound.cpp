// Wave playback with SDL2, queued on a device opened with the wave's own format.
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include <SDL.h>

namespace vx {

namespace {

struct Wave {
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    ~Wave() {
        if (samples) SDL_FreeWAV(samples);
    }
};

struct Device {
    SDL_AudioDeviceID id = 0;
    ~Device() {
        if (id) SDL_CloseAudioDevice(id);
    }
};

struct Busy {
    bool& flag;
    explicit Busy(bool& f) : flag(f) { flag = true; }
    ~Busy() { flag = false; }
};

// Lets the windows repaint while the sound plays; clicks and keys wait until it has ended.
void waitAWhile() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    SDL_Delay(5);
}

} // namespace

SdlSound::~SdlSound() {
    if (audioUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::playWave(const QString& path) {
    if (playing_) return false; // a sound that is playing is never interrupted
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return false;

    if (!audioUp_) {
        // Qt owns the process's signals; SDL must not take Ctrl+C away from it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_AUDIO) != 0) return false;
        audioUp_ = true;
    }

    Wave wave;
    if (!SDL_LoadWAV(QFile::encodeName(path).constData(), &wave.spec, &wave.samples, &wave.length)) return false;
    const int frameBytes = SDL_AUDIO_BITSIZE(wave.spec.format) / 8 * wave.spec.channels;
    if (frameBytes <= 0 || wave.spec.freq <= 0) return false;

    SDL_AudioSpec want = wave.spec;
    want.callback = nullptr; // samples are queued, not pulled
    want.userdata = nullptr;
    SDL_AudioSpec have{};
    Device device;
    device.id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device.id) return false;
    if (SDL_QueueAudio(device.id, wave.samples, wave.length) != 0) return false;

    Busy busy(playing_);
    SDL_PauseAudioDevice(device.id, 0);

    // A device that stalls must not hang the game: give up well after the sound's own length.
    const Uint64 lengthMs = Uint64(wave.length) * 1000 / (Uint64(frameBytes) * Uint64(wave.spec.freq));
    const Uint64 deadline = SDL_GetTicks64() + 2 * lengthMs + 2000;
    while (SDL_GetQueuedAudioSize(device.id) > 0) {
        if (SDL_GetAudioDeviceStatus(device.id) != SDL_AUDIO_PLAYING || SDL_GetTicks64() > deadline) return false;
        waitAWhile();
    }
    // The queue is empty once the device has taken its last buffer; let that buffer play out.
    const int freq = have.freq > 0 ? have.freq : wave.spec.freq;
    const Uint64 tailEnd = SDL_GetTicks64() + Uint64(have.samples) * 1000 / Uint64(freq) + 60;
    while (SDL_GetTicks64() < tailEnd) waitAWhile();
    return true;
}

int16_t PlayWave(SoundSeam* sound, const QString& path) {
    if (!sound) return 0;
    return sound->playWave(path) ? -1 : 0;
}

} // namespace vx
