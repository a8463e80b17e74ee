/*
 * Logs what a headless run would have played: the mixer's listener appends to one vector, and
 * Count scans it.
 */
#include "engine/audio/AudioRecorder.h"

#include <algorithm>

namespace engine {

AudioRecorder::AudioRecorder(AudioMixer& mixer) : _mixer(mixer) {
    _mixer.SetEventListener([this](const AudioEvent& event) { _events.push_back(event); });
}

// The listener captured this, so it must go before the recorder does.
AudioRecorder::~AudioRecorder() { _mixer.SetEventListener({}); }

void AudioRecorder::Update(double seconds) { _mixer.Advance(seconds); }

int AudioRecorder::Count(AudioEventKind kind, const std::string& clip) const {
    return static_cast<int>(std::count_if(_events.begin(), _events.end(), [&](const AudioEvent& event) {
        return event.kind == kind && event.clip == clip;
    }));
}

}  // namespace engine
