#pragma once

#include "game/progression/QuestManager.h"
#include "game/save/SaveProperties.h"

namespace game {

// Writes the quest manager's state (the day's quests, the calendar, the achievement states and
// the saved counters) and reads it back into the live manager. Reading the quests recounts the
// completed ones; reading the achievement states resets every achievement first.
class SavType_QuestManager final : public save::PropertySerializer<QuestManager> {
public:
    static constexpr const char* SAV_CURRENT_DAILY_QUESTS = "SavCurrentDailyQuests";
    static constexpr const char* SAV_DAILY_QUESTS_UPDATE_TIME = "SavDailyQuestsUpdateTime";
    // Singular in the file, as it always was.
    static constexpr const char* SAV_DAILY_REWARDS = "SavDailyReward";
    static constexpr const char* SAV_DAILY_REWARD_DAY = "SavDailyRewardDay";
    static constexpr const char* SAV_DAILY_REWARD_START_DATE = "SavDailyRewardStartDate";
    static constexpr const char* SAV_DAILY_REWARD_END_DATE = "SavDailyRewardEndDate";
    static constexpr const char* SAV_ACHIEVEMENTS_PROGRESSION = "SavAchievementsProgression";
    static constexpr const char* SAV_ACHIEVEMENTS_POOP_COLLECTED = "SavAchievementsPoopCollected";
    static constexpr const char* SAV_ACHIEVEMENTS_PETS_OWNED = "SavAchievementsPetsOwned";
    static constexpr const char* SAV_ACHIEVEMENTS_STRAY_PETS_CAPTURED = "SavAchievementsStrayPetsCaptured";

    static const SavType_QuestManager Instance;

private:
    SavType_QuestManager();
    static std::span<const save::Property<QuestManager>> Properties();
};

}  // namespace game
