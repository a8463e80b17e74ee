#pragma once

namespace game {

// The looped voice sounds of an animal.
enum class LoopAudioType { SLEEP = 0 };

}  // namespace game
