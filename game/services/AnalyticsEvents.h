#pragma once

#include <string>
#include <vector>

namespace game {

// What the user-stats event summarises: the player's lifetime coin totals and play time, and
// the 0-based loyalty level of every saved pet record (an empty slot's record included).
struct UserStatsValues {
    float gameplayDuration = 0.0f;  // seconds
    int totalCoinsEarned = 0;
    int totalCoinsSpend = 0;
    int coinsEarnedPoops = 0;
    int coinsEarnedQuests = 0;
    int coinsSpendFood = 0;
    int coinsSpendTreats = 0;
    std::vector<int> petLoyaltyLevels;
};

// One sender per game event: the names, parameters, their order and kinds are what the
// analytics dashboards read, so every event of the game goes through here.
class AnalyticsEvents {
public:
    static constexpr const char* EVENT_BUY_ITEM_COINS = "BUY_ITEM_COINS";
    static constexpr const char* EVENT_BUY_ITEM_DIAMONDS = "BUY_ITEM_DIAMONDS";
    static constexpr const char* EVENT_LOYALTY_LEVEL_REACHED = "LOYALTY_LEVEL_REACHED";
    static constexpr const char* EVENT_DAILY_QUEST_COMPLETED = "DAILY_QUEST_COMPLETED";
    static constexpr const char* EVENT_ACHIEVEMENT_COMPLETED = "AHIEVEMENT_COMPLETED";
    static constexpr const char* EVENT_DAILY_REWARD_CLAIM = "DAILY_REWARD_CLAIM";
    static constexpr const char* EVENT_TUTORIAL_STEP_COMPLETED = "TUTORIAL_STEP_COMPLETED";
    static constexpr const char* EVENT_POOP_COLLECTED = "POOP_COLLECTED";
    static constexpr const char* EVENT_STRAY_PET_CAPTURE = "STRAY_PET_CAPTURE";
    static constexpr const char* EVENT_RATE_US = "RATE_US";
    static constexpr const char* EVENT_PRIVACY_POLICY_SHOWN = "EVENT_PRIVACY_POLICY_SHOWN";
    static constexpr const char* EVENT_PRIVACY_POLICY_ACCEPTED = "EVENT_PRIVACY_POLICY_ACCEPTED";

    static constexpr const char* PARAM_ITEM_GUID = "ITEM_GUID";
    static constexpr const char* PARAM_ITEM_NAME = "ITEM_NAME";
    static constexpr const char* PARAM_COINS_LEFT = "COINS_LEFT";
    static constexpr const char* PARAM_DIAMONDS_LEFT = "DIAMONDS_LEFT";
    static constexpr const char* PARAM_LOYALTY_LEVEL = "LOYALTY_LEVEL";
    static constexpr const char* PARAM_QUEST_NAME = "QUEST_NAME";
    static constexpr const char* PARAM_ACHIEVEMENT_NAME = "ACHIEVEMENT_NAME";
    static constexpr const char* PARAM_DAY_NUMBER = "DAY_NUMBER";
    static constexpr const char* PARAM_TUTORIAL_STEP = "TUTORIAL_STEP";
    static constexpr const char* PARAM_COINS_EARNED_PER_MINUTE = "COINS_EARNED_PER_MINUTE";
    static constexpr const char* PARAM_COINS_SPEND_PER_MINUTE = "COINS_SPEND_PER_MINUTE";
    static constexpr const char* PARAM_PET_LOYALTY_LEVEL_1 = "PET_LOYALTY_LEVEL_1";
    static constexpr const char* PARAM_PET_LOYALTY_LEVEL_3 = "PET_LOYALTY_LEVEL_3";
    static constexpr const char* PARAM_PET_LOYALTY_LEVEL_5 = "PET_LOYALTY_LEVEL_5";
    static constexpr const char* PARAM_COINS_PERCENT_POOPS = "COINS_PERCENT_POOPS";
    static constexpr const char* PARAM_COINS_PERCENT_QUESTS = "COINS_PERCENT_QUESTS";
    static constexpr const char* PARAM_COINS_SPEND_FOOD_PERCENT = "COINS_SPEND_FOOD_PERCENT";
    static constexpr const char* PARAM_COINS_SPEND_TREAT_PERCENT = "COINS_SPEND_TOYS_PERCENT";
    static constexpr const char* PARAM_STARS = "PARAM_STARS";

    static void BuyItemCoins(const std::string& itemGUID, const std::string& itemName, int coinsLeft);
    static void BuyItemDiamonds(const std::string& itemGUID, const std::string& itemName, int diamondsLeft);
    // loyaltyLevel is 0-based; the event counts levels from 1.
    static void LoyaltyLevelReached(int loyaltyLevel, const std::string& petName);
    static void DailyQuestCompleted(const std::string& questName, int coinsLeft);
    static void AchievementCompleted(const std::string& achievementName, int coinsLeft);
    // dayNumber is 1-based.
    static void DailyRewardClaim(int dayNumber, int coinsLeft, int diamondsLeft);
    // stepNumber: the step being left, 0 to 5.
    static void TutorialStepCompleted(int stepNumber);
    static void PoopCollected(const std::string& itemName, int coinsLeft);
    static void StrayPetCapture(int coinsLeft);
    static void RateUsSend(int stars);
    static void PrivacyPolicyShown();
    static void PrivacyPolicyAccepted();
    // A play-time milestone's summary under its own event name.
    static void UserStats(const std::string& eventName, const UserStatsValues& values);
};

}  // namespace game
