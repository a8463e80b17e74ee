#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/core/audio/SoundClip.h"

namespace game {

// One clip of a sound set with the volume it plays at.
struct AudioClipData {
    const SoundClip* AudioClip = nullptr;
    float Volume = 1.0f;  // 0..1, scales a one-shot play

    static void Describe(engine::TypeBuilder<AudioClipData>& t) {
        t.Field("AudioClip", &AudioClipData::AudioClip).Field("Volume", &AudioClipData::Volume).Range(0, 1);
    }
};

}  // namespace game
