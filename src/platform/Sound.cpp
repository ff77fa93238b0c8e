// Wave playback with SDL2, queued on a device opened with the wave's own format. The library
// is opened by name when the first sound is to play; the game never links it.
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include <SDL.h>

#include <dlfcn.h>

#include <type_traits>

namespace vx {

// The library's functions the player calls, found by name.
struct SdlSound::Api {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_Init) Init = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_RWFromFile) RWFromFile = nullptr;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_QueueAudio) QueueAudio = nullptr;
    decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus = nullptr;
    decltype(&SDL_GetTicks64) GetTicks64 = nullptr;
    decltype(&SDL_Delay) Delay = nullptr;
};

namespace {

// The library stays loaded for the rest of the run once opened: SDL keeps threads and exit
// handlers of its own, so it is never closed under them.
std::unique_ptr<SdlSound::Api> loadApi(const std::string& library) {
    void* lib = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) return nullptr;
    auto api = std::make_unique<SdlSound::Api>();
    bool complete = true;
    const auto find = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(::dlsym(lib, name));
        complete = complete && fn;
    };
    find(api->SetHint, "SDL_SetHint");
    find(api->Init, "SDL_Init");
    find(api->QuitSubSystem, "SDL_QuitSubSystem");
    find(api->RWFromFile, "SDL_RWFromFile");
    find(api->LoadWAV_RW, "SDL_LoadWAV_RW");
    find(api->FreeWAV, "SDL_FreeWAV");
    find(api->OpenAudioDevice, "SDL_OpenAudioDevice");
    find(api->CloseAudioDevice, "SDL_CloseAudioDevice");
    find(api->QueueAudio, "SDL_QueueAudio");
    find(api->GetQueuedAudioSize, "SDL_GetQueuedAudioSize");
    find(api->PauseAudioDevice, "SDL_PauseAudioDevice");
    find(api->GetAudioDeviceStatus, "SDL_GetAudioDeviceStatus");
    find(api->GetTicks64, "SDL_GetTicks64");
    find(api->Delay, "SDL_Delay");
    if (!complete) return nullptr; // an older or foreign library: the game stays silent
    return api;
}

struct Wave {
    const SdlSound::Api& sdl;
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    ~Wave() {
        if (samples) sdl.FreeWAV(samples);
    }
};

struct Device {
    const SdlSound::Api& sdl;
    SDL_AudioDeviceID id = 0;
    ~Device() {
        if (id) sdl.CloseAudioDevice(id);
    }
};

struct Busy {
    bool& flag;
    explicit Busy(bool& f) : flag(f) { flag = true; }
    ~Busy() { flag = false; }
};

// Lets the windows repaint while the sound plays; clicks and keys wait until it has ended.
void waitAWhile(const SdlSound::Api& sdl) {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sdl.Delay(5);
}

} // namespace

SdlSound::SdlSound(std::string library) : library_(std::move(library)) {}

SdlSound::~SdlSound() {
    if (audioUp_) api_->QuitSubSystem(SDL_INIT_AUDIO);
}

const SdlSound::Api* SdlSound::api() {
    if (!loadTried_) {
        loadTried_ = true;
        api_ = loadApi(library_);
    }
    return api_.get();
}

bool SdlSound::playWave(const QString& path) {
    if (playing_) return false; // a sound that is playing is never interrupted
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return false;

    const Api* loaded = api();
    if (!loaded) return false;
    const Api& sdl = *loaded;
    if (!audioUp_) {
        // Qt owns the process's signals; SDL must not take Ctrl+C away from it.
        sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (sdl.Init(SDL_INIT_AUDIO) != 0) return false;
        audioUp_ = true;
    }

    Wave wave{sdl};
    if (!sdl.LoadWAV_RW(sdl.RWFromFile(QFile::encodeName(path).constData(), "rb"), 1, &wave.spec, &wave.samples,
                        &wave.length))
        return false;
    const int frameBytes = SDL_AUDIO_BITSIZE(wave.spec.format) / 8 * wave.spec.channels;
    if (frameBytes <= 0 || wave.spec.freq <= 0) return false;

    SDL_AudioSpec want = wave.spec;
    want.callback = nullptr; // samples are queued, not pulled
    want.userdata = nullptr;
    SDL_AudioSpec have{};
    Device device{sdl};
    device.id = sdl.OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device.id) return false;
    if (sdl.QueueAudio(device.id, wave.samples, wave.length) != 0) return false;

    Busy busy(playing_);
    sdl.PauseAudioDevice(device.id, 0);

    // A device that stalls must not hang the game: give up well after the sound's own length.
    const Uint64 lengthMs = Uint64(wave.length) * 1000 / (Uint64(frameBytes) * Uint64(wave.spec.freq));
    const Uint64 deadline = sdl.GetTicks64() + 2 * lengthMs + 2000;
    while (sdl.GetQueuedAudioSize(device.id) > 0) {
        if (sdl.GetAudioDeviceStatus(device.id) != SDL_AUDIO_PLAYING || sdl.GetTicks64() > deadline) return false;
        waitAWhile(sdl);
    }
    // The queue is empty once the device has taken its last buffer; let that buffer play out.
    const int freq = have.freq > 0 ? have.freq : wave.spec.freq;
    const Uint64 tailEnd = sdl.GetTicks64() + Uint64(have.samples) * 1000 / Uint64(freq) + 60;
    while (sdl.GetTicks64() < tailEnd) waitAWhile(sdl);
    return true;
}

int16_t PlayWave(SoundSeam* sound, const QString& path) {
    if (!sound) return 0;
    return sound->playWave(path) ? -1 : 0;
}

} // namespace vx
