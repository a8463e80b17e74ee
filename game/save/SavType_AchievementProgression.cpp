/*
 * Binds an achievement's GUID and state to their save keys in one table, which the constructor
 * hands to the base serializer.
 */
#include "game/save/SavType_AchievementProgression.h"

#include <array>

namespace game {

const SavType_AchievementProgression SavType_AchievementProgression::Instance;

SavType_AchievementProgression::SavType_AchievementProgression() : PropertySerializer(Properties()) {}

std::span<const save::Property<AchievementProgression>> SavType_AchievementProgression::Properties() {
    using T = AchievementProgression;
    // Static storage keeps the returned span valid after the call ends.
    static constexpr std::array<save::Property<T>, 2> PROPERTIES{{
        save::Field<&T::GUID>(SAV_ACHIEVEMENT_GUID),
        save::Field<&T::AchievementState>(SAV_ACHIEVEMENT_STATE),
    }};
    return PROPERTIES;
}

}  // namespace game
