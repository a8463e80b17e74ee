#pragma once

namespace game {

// The effects of a pet's or resident's particle set; stored nowhere, compared by number.
enum class ParticleType {
    PET_LOVE = 0,
    PET_FOOD = 1,
    PET_SLEEP = 2,
    PET_GROW_UP = 3,
    HUMAN_POSITIVE = 4,
    HUMAN_NEGATIVE = 5,
    LOYALTY_INCREASE = 6,
    FOOD_INCREASE = 7,
    POOP = 8,
    LEVEL_UP = 9,
};

}  // namespace game
