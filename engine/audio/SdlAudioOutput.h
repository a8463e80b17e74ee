#pragma once

#include "engine/audio/AudioOutput.h"

#include <cstdint>
#include <string>

namespace engine {

class AudioMixer;

// Plays the mixer through SDL on SDL's audio thread. With no sound card or server it quietly uses
// SDL's dummy driver (which runs at real-time speed and plays nothing); SDL_AUDIODRIVER, if set, wins.
class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr int SAMPLE_RATE = 48000;

    explicit SdlAudioOutput(AudioMixer& mixer);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Nothing: the audio thread keeps time by what it mixes.
    void Update(double seconds) override;
    // False when not even the dummy driver opened.
    bool IsOpen() const { return _device != 0; }
    // The SDL driver in use ("pulseaudio", "alsa", "dummy"...), empty when closed.
    const std::string& DriverName() const { return _driver; }

private:
    bool Open(const char* driver);
    void Close();

    AudioMixer& _mixer;
    uint32_t _device = 0;
    int _sampleRate = SAMPLE_RATE;
    std::string _driver;
};

}  // namespace engine
