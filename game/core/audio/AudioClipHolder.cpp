/*
 * Picks clips from a set at random or in order. Both methods read and write the same last index,
 * so a pick by one steers the next pick by the other.
 */
#include "game/core/audio/AudioClipHolder.h"

#include "engine/runtime/Runtime.h"

namespace game {

const AudioClipData* AudioClipHolder::GetRandomAudioClip() {
    const int count = ClipCount();
    if (count == 0) return nullptr;
    engine::Random& random = engine::Runtime::Get().GetRandom();
    // With a single clip the redraw is skipped, or it would never end after index 0.
    int index = random.Range(0, count);
    while (count > 1 && index == _lastClipIndex) index = random.Range(0, count);
    _lastClipIndex = index;
    return &_audioClipList[static_cast<size_t>(index)];
}

const AudioClipData* AudioClipHolder::GetNextAudioClip() {
    const int count = ClipCount();
    // Also keeps the modulo below from dividing by zero.
    if (count == 0) return nullptr;
    // An authored index outside the set must not index past it.
    _lastClipIndex = ((_lastClipIndex + 1) % count + count) % count;
    // With 3 clips an authored index of -5 gives -4 % 3 = -1, and adding 3 makes it 2.
    return &_audioClipList[static_cast<size_t>(_lastClipIndex)];
}

}  // namespace game
