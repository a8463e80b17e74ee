/*
 * Opens an SDL audio device whose callback pulls sound from the mixer on SDL's audio thread. The
 * constructor tries SDL's normal choice if a driver was named or a sound server or card is found,
 * then falls back to the dummy driver. Open undoes its own steps when it fails, so it can be
 * called again, and Close undoes a successful Open.
 */
#include "engine/audio/SdlAudioOutput.h"

#include "engine/audio/AudioMixer.h"
#include "platform/log/Log.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>

namespace engine {

namespace {

// The error_code form reports failure without throwing, so a path that can't be examined counts as
// absent.
bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// ALSA prints a screenful to stderr when there is no card, so look before asking SDL for a device.
bool HasSoundOutput() {
    if (SDL_getenv("PULSE_SERVER") != nullptr) return true;
    if (const char* runtime = SDL_getenv("XDG_RUNTIME_DIR")) {
        const std::string dir(runtime);
        if (Exists(dir + "/pulse/native") || Exists(dir + "/pipewire-0")) return true;
    }
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return cards && std::getline(cards, first) && !first.empty() && first.find("no soundcards") == std::string::npos;
}


}  // namespace

SdlAudioOutput::SdlAudioOutput(AudioMixer& mixer) : _mixer(mixer) {
    const bool driverChosen = SDL_getenv("SDL_AUDIODRIVER") != nullptr;
    if ((driverChosen || HasSoundOutput()) && Open(nullptr)) return;
    platform::Log::Info("no sound device; audio plays to SDL's dummy driver");
    if (!Open("dummy")) platform::Log::Warning(std::string("no audio output: ") + SDL_GetError());
}

SdlAudioOutput::~SdlAudioOutput() { Close(); }

void SdlAudioOutput::Update(double) {}

bool SdlAudioOutput::Open(const char* driver) {
    // Override priority beats an SDL_AUDIODRIVER from the environment; the hint is reset right
    // after, as it's needed only while SDL starts.
    if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver != nullptr) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!initialised) return false;

    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.userdata = this;
    wanted.callback = [](void* user, Uint8* stream, int bytes) {
        auto* self = static_cast<SdlAudioOutput*>(user);
        // A frame is two floats, 8 bytes, so 8192 bytes make 1024 frames.
        const int frames = bytes / static_cast<int>(sizeof(float) * 2);
        self->_mixer.Mix(reinterpret_cast<float*>(stream), frames, self->_sampleRate);
    };
    SDL_AudioSpec obtained{};
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused, so the real rate is stored before the callback first reads it.
    _sampleRate = obtained.freq;
    _driver = SDL_GetCurrentAudioDriver();
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioOutput::Close() {
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _device = 0;
    _driver.clear();
}

}  // namespace engine
