#pragma once

namespace game {

// Where an achievement stands; saved by number.
enum class AchievementState {
    IN_PROGRESS = 0,
    PENDING_REWARD = 1,
    COMPLETED = 2,
};

}  // namespace game
