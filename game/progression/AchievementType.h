#pragma once

namespace game {

// Which counter an achievement tests; saved nowhere, authored by number.
enum class AchievementType {
    COLLECT_POOP = 0,
    PETS_OWNED_AMOUNT = 1,
    PETS_OWNED_BREED = 2,
    CAPTURE_STRAY_PETS = 3,
    PET_TRICK = 4,
};

}  // namespace game
