#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"
#include "game/core/audio/AudioClipData.h"

#include <vector>

namespace game {

// A set of sounds picked in turn or at random. The position of the last pick is shared by every
// user of the set.
class AudioClipHolder : public engine::Asset {
public:
    // A random clip, never the same one twice in a row when the set holds more than one; null
    // for an empty set.
    const AudioClipData* GetRandomAudioClip();
    // The clip after the last one picked, wrapping to the first; null for an empty set.
    const AudioClipData* GetNextAudioClip();

    int ClipCount() const { return static_cast<int>(_audioClipList.size()); }

    static void Describe(engine::TypeBuilder<AudioClipHolder>& t) {
        t.Field("_audioClipList", &AudioClipHolder::_audioClipList)
            .Field("_lastClipIndex", &AudioClipHolder::_lastClipIndex);
    }

private:
    std::vector<AudioClipData> _audioClipList;
    int _lastClipIndex = 0;
};

}  // namespace game
