/*
 * Synthesises a mono sine clip sample by sample, shaped by a linear fade at both ends.
 */
#include "engine/audio/AudioClip.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip AudioClip::Tone(std::string name, float frequencyHz, float seconds, float amplitude, int sampleRate) {
    constexpr float FADE_SECONDS = 0.005f;
    AudioClip clip{std::move(name), sampleRate, 1, {}};
    const int frames = std::max(0, static_cast<int>(std::lround(seconds * sampleRate)));
    const float fadeFrames = std::max(1.0f, FADE_SECONDS * sampleRate);
    clip.samples.resize(frames);
    for (int i = 0; i < frames; ++i) {
        // The smallest of full level, fade-in and fade-out wins, so the first and last samples are
        // 0. At 22050 Hz a fade spans 110.25 frames.
        const float fade = std::min({1.0f, i / fadeFrames, (frames - 1 - i) / fadeFrames});
        const float value = std::sin(2.0f * Mathf::PI * frequencyHz * i / sampleRate) * Mathf::Clamp01(amplitude) * fade;
        clip.samples[i] = static_cast<int16_t>(std::lround(value * 32767.0f));
    }
    return clip;
}

}  // namespace engine
