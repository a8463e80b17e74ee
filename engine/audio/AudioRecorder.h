#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

#include <vector>

namespace engine {

// The headless audio output: plays nothing, moves the voices on with the simulated time it is
// given, and keeps every play, stop and end for tests to read. Install one per mixer.
class AudioRecorder final : public AudioOutput {
public:
    explicit AudioRecorder(AudioMixer& mixer);
    ~AudioRecorder() override;
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    // Advances the mixer by `seconds` of simulated time.
    void Update(double seconds) override;
    // Everything reported since construction or the last Clear, in order.
    const std::vector<AudioEvent>& Events() const { return _events; }
    // How many events of a kind were recorded for a clip name.
    int Count(AudioEventKind kind, const std::string& clip) const;
    // Forgets the events recorded so far.
    void Clear() { _events.clear(); }

private:
    AudioMixer& _mixer;
    std::vector<AudioEvent> _events;
};

}  // namespace engine
