#pragma once

namespace game {

// The one-shot voice sounds of an animal.
enum class OneShotAudioType { ATTACK = 0, INTERACT = 1, CRY = 2, MEOWING = 3 };

}  // namespace game
