#pragma once

#include "game/world/Player.h"
#include "game/save/SaveProperties.h"

namespace game {

// The player record: where the player stands, the currencies, the tutorial's step, the daily
// reward's date, the poop reward count, the play time and the lifetime coin totals. Read once,
// at start-up, into the live player.
class SavType_Player final : public save::PropertySerializer<Player> {
public:
    static constexpr const char* SAV_TRANSFORM_SAVE = "SavTransformSave";
    static constexpr const char* SAV_PRIMARY_CURRENCY = "SavPrimaryCurrency";
    static constexpr const char* SAV_SECONDARY_CURRENCY = "SavSecondaryCurrency";
    static constexpr const char* SAV_TUTORIAL_STEP = "SavTutorialStep";
    static constexpr const char* SAV_TUTORIAL_COMPLETED = "SavTutorialCompleted";
    static constexpr const char* SAV_LAST_DAILY_REWARD = "SavLastDailyReward";
    static constexpr const char* SAV_COLLECTED_POOPS_REWARD_AMOUNT = "SavCollectedPoopsRewardAmount";
    static constexpr const char* SAV_GAMEPLAY_DURATION = "SavGameplayDuration";
    static constexpr const char* SAV_TOTAL_COINS_EARNED = "SavCoinsEarned";
    static constexpr const char* SAV_TOTAL_COINS_SPEND = "SavCoinsSpend";
    static constexpr const char* SAV_COINS_EARNED_POOPS = "SavCoinsEarnedPoops";
    static constexpr const char* SAV_COINS_EARNED_QUESTS = "SavCoinsEarnedQuests";
    static constexpr const char* SAV_COINS_SPEND_FOOD = "SavCoinsSpendFood";
    static constexpr const char* SAV_COINS_SPEND_TREATS = "SavCoinsSpendTreats";

    static const SavType_Player Instance;

private:
    SavType_Player();
    static std::span<const save::Property<Player>> Properties();
};

}  // namespace game
