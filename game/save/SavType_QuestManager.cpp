/*
 * Carries the quest manager's daily quests, reward calendar and achievement progress through
 * getter and setter pairs. Writing follows the table; reading calls a setter as each property
 * turns up in the file. One that is missing or cannot be read calls none, so the live manager
 * keeps its state there.
 */
#include "game/save/SavType_QuestManager.h"

#include <array>

namespace game {

const SavType_QuestManager SavType_QuestManager::Instance;

SavType_QuestManager::SavType_QuestManager() : PropertySerializer(Properties()) {}

std::span<const save::Property<QuestManager>> SavType_QuestManager::Properties() {
    using T = QuestManager;
    // Only the three achievement counters are raised to 0: a saved -2 becomes 0, while the reward
    // day reaches its setter as read.
    static constexpr std::array<save::Property<T>, 10> PROPERTIES{{
        save::Accessor<&T::DailyQuests, &T::SetDailyQuests>(SAV_CURRENT_DAILY_QUESTS),
        save::Accessor<&T::DailyQuestUpdateTime, &T::SetDailyQuestUpdateTime>(SAV_DAILY_QUESTS_UPDATE_TIME),
        save::Accessor<&T::DailyRewards, &T::SetDailyRewards>(SAV_DAILY_REWARDS),
        save::Accessor<&T::CurrentDailyRewardDay, &T::SetCurrentDailyRewardDay>(SAV_DAILY_REWARD_DAY),
        save::Accessor<&T::DailyRewardStartDate, &T::SetDailyRewardStartDate>(SAV_DAILY_REWARD_START_DATE),
        save::Accessor<&T::DailyRewardEndDate, &T::SetDailyRewardEndDate>(SAV_DAILY_REWARD_END_DATE),
        save::Accessor<&T::Sav_AchievementProgression, &T::SetSav_AchievementProgression>(SAV_ACHIEVEMENTS_PROGRESSION),
        save::Accessor<&T::CollectedPoopsAmount, &T::SetCollectedPoopsAmount, &save::AtLeastZero>(SAV_ACHIEVEMENTS_POOP_COLLECTED),
        save::Accessor<&T::PetsOwnedAmount, &T::SetPetsOwnedAmount, &save::AtLeastZero>(SAV_ACHIEVEMENTS_PETS_OWNED),
        save::Accessor<&T::StrayPetsCapturedAmount, &T::SetStrayPetsCapturedAmount, &save::AtLeastZero>(
            SAV_ACHIEVEMENTS_STRAY_PETS_CAPTURED),
    }};
    return PROPERTIES;
}

}  // namespace game
