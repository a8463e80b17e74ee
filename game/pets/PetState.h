#pragma once

namespace game {

// An animal's posture or mode; stored and compared by number.
enum class PetState {
    NONE = 0,  // no state; a trick that requires NONE is allowed in every state
    STAND = 1,
    SIT = 2,
    LAY = 3,
    LEASH = 4,
    FOLLOW = 5,
};

}  // namespace game
