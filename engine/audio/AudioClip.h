#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory as 16-bit samples. Shared between voices by shared_ptr, so a clip stays
// alive while any voice (or the audio thread) still reads it.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;        // frames a second
    int channels = 1;              // 1 (mono) or 2 (stereo, interleaved)
    std::vector<int16_t> samples;

    // Sample frames (one sample a channel each).
    int FrameCount() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    // Length in seconds.
    double Duration() const { return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0; }

    // A mono sine tone, for placeholder sounds and tests; amplitude 0..1, with short fades against clicks.
    static AudioClip Tone(std::string name, float frequencyHz, float seconds, float amplitude = 0.5f,
                          int sampleRate = 22050);
};

}  // namespace engine
