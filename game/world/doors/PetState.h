#pragma once

namespace game {

// Posture or mode of a pet-like animal.
enum class PetState { NONE = 0, STAND = 1, SIT = 2, LAY = 3, LEASH = 4, FOLLOW = 5 };

}  // namespace game
