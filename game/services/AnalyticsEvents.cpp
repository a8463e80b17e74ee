/*
 * Turns game events into named analytics events with typed parameters and logs them through the
 * platform's analytics service. Each public sender builds its parameter list and passes it to
 * Send, the one place that reaches the service. Most senders pass their arguments on as they are,
 * while the user-stats summary first derives rates, shares and pet counts from lifetime totals.
 * Nothing is stored between calls, so balances such as the coins left must be current when the
 * caller passes them.
 */
#include "game/services/AnalyticsEvents.h"

#include "engine/runtime/Runtime.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using platform::AnalyticsParameter;
using Parameters = std::vector<AnalyticsParameter>;

// The default empty list serves events that carry no parameters, such as the privacy-policy ones.
void Send(const char* name, const Parameters& parameters = {}) {
    engine::Runtime::Get().Platform().AnalyticsService().LogEvent(name, parameters);
}

// Per minute and share values: with nothing to divide by (no play time, nothing earned or spent)
// the value is 0, so the dashboards never receive a value that is not a number.
double Ratio(float part, float whole) {
    // Floating-point division by zero gives infinity, or not-a-number for 0 / 0, instead of
    // stopping the program; the finite check below turns both into 0.
    const float ratio = part / whole;
    return std::isfinite(ratio) ? static_cast<double>(ratio) : 0.0;
}

// The ratio is coins per second, hence the factor of 60: 150 coins in 300 seconds give 0.5 a
// second, or 30 a minute.
double PerMinute(int coins, float seconds) { return Ratio(static_cast<float>(coins), seconds) * 60.0; }

// The result is a fraction, not scaled to 100: 50 coins out of 200 give 0.25. Both counts become
// floats first, since an integer division would drop the fraction.
double Share(int part, int whole) { return Ratio(static_cast<float>(part), static_cast<float>(whole)); }

// The comparison is strict and works on 0-based levels, so a limit of 1 counts pets from stored
// level 2 up, which is level 3 when counted from 1.
std::int64_t PetsAboveLevel(const std::vector<int>& levels, int level) {
    return std::count_if(levels.begin(), levels.end(), [level](int petLevel) { return petLevel > level; });
}

}  // namespace

void AnalyticsEvents::BuyItemCoins(const std::string& itemGUID, const std::string& itemName, int coinsLeft) {
    Send(EVENT_BUY_ITEM_COINS, {AnalyticsParameter::Text(PARAM_ITEM_GUID, itemGUID),
                                AnalyticsParameter::Text(PARAM_ITEM_NAME, itemName),
                                AnalyticsParameter::Integer(PARAM_COINS_LEFT, coinsLeft)});
}

void AnalyticsEvents::BuyItemDiamonds(const std::string& itemGUID, const std::string& itemName, int diamondsLeft) {
    Send(EVENT_BUY_ITEM_DIAMONDS, {AnalyticsParameter::Text(PARAM_ITEM_GUID, itemGUID),
                                   AnalyticsParameter::Text(PARAM_ITEM_NAME, itemName),
                                   AnalyticsParameter::Integer(PARAM_DIAMONDS_LEFT, diamondsLeft)});
}

void AnalyticsEvents::LoyaltyLevelReached(int loyaltyLevel, const std::string& petName) {
    // A stored level of 0 is sent as 1.
    Send(EVENT_LOYALTY_LEVEL_REACHED, {AnalyticsParameter::Integer(PARAM_LOYALTY_LEVEL, loyaltyLevel + 1),
                                       AnalyticsParameter::Text(PARAM_ITEM_NAME, petName)});
}

void AnalyticsEvents::DailyQuestCompleted(const std::string& questName, int coinsLeft) {
    Send(EVENT_DAILY_QUEST_COMPLETED, {AnalyticsParameter::Text(PARAM_QUEST_NAME, questName),
                                       AnalyticsParameter::Integer(PARAM_COINS_LEFT, coinsLeft)});
}

void AnalyticsEvents::AchievementCompleted(const std::string& achievementName, int coinsLeft) {
    Send(EVENT_ACHIEVEMENT_COMPLETED, {AnalyticsParameter::Text(PARAM_ACHIEVEMENT_NAME, achievementName),
                                       AnalyticsParameter::Integer(PARAM_COINS_LEFT, coinsLeft)});
}

void AnalyticsEvents::DailyRewardClaim(int dayNumber, int coinsLeft, int diamondsLeft) {
    // The day goes out as text, so day 3 is sent as "Day 3" and not as a number.
    Send(EVENT_DAILY_REWARD_CLAIM, {AnalyticsParameter::Text(PARAM_DAY_NUMBER, "Day " + std::to_string(dayNumber)),
                                    AnalyticsParameter::Integer(PARAM_COINS_LEFT, coinsLeft),
                                    AnalyticsParameter::Integer(PARAM_DIAMONDS_LEFT, diamondsLeft)});
}

void AnalyticsEvents::TutorialStepCompleted(int stepNumber) {
    Send(EVENT_TUTORIAL_STEP_COMPLETED,
         {AnalyticsParameter::Text(PARAM_TUTORIAL_STEP, "Step " + std::to_string(stepNumber))});
}

void AnalyticsEvents::PoopCollected(const std::string& itemName, int coinsLeft) {
    Send(EVENT_POOP_COLLECTED, {AnalyticsParameter::Text(PARAM_ITEM_NAME, itemName),
                                AnalyticsParameter::Integer(PARAM_COINS_LEFT, coinsLeft)});
}

void AnalyticsEvents::StrayPetCapture(int coinsLeft) {
    Send(EVENT_STRAY_PET_CAPTURE, {AnalyticsParameter::Integer(PARAM_COINS_LEFT, coinsLeft)});
}

void AnalyticsEvents::RateUsSend(int stars) { Send(EVENT_RATE_US, {AnalyticsParameter::Integer(PARAM_STARS, stars)}); }

void AnalyticsEvents::PrivacyPolicyShown() { Send(EVENT_PRIVACY_POLICY_SHOWN); }

void AnalyticsEvents::PrivacyPolicyAccepted() { Send(EVENT_PRIVACY_POLICY_ACCEPTED); }

void AnalyticsEvents::UserStats(const std::string& eventName, const UserStatsValues& values) {
    const UserStatsValues& v = values;
    const std::vector<int>& levels = v.petLoyaltyLevels;
    // The name comes from the milestone, not from the constants. The three pet counts are
    // cumulative: stored levels 0, 2 and 4 give 3 pets at level 1 or above, 2 at level 3 or above
    // and 1 at level 5. Earned shares divide by the coins earned and spending shares by the coins
    // spent.
    Send(eventName.c_str(),
         {AnalyticsParameter::Real(PARAM_COINS_EARNED_PER_MINUTE, PerMinute(v.totalCoinsEarned, v.gameplayDuration)),
          AnalyticsParameter::Real(PARAM_COINS_SPEND_PER_MINUTE, PerMinute(v.totalCoinsSpend, v.gameplayDuration)),
          AnalyticsParameter::Integer(PARAM_PET_LOYALTY_LEVEL_1, static_cast<std::int64_t>(levels.size())),
          AnalyticsParameter::Integer(PARAM_PET_LOYALTY_LEVEL_3, PetsAboveLevel(levels, 1)),
          AnalyticsParameter::Integer(PARAM_PET_LOYALTY_LEVEL_5, PetsAboveLevel(levels, 3)),
          AnalyticsParameter::Real(PARAM_COINS_PERCENT_POOPS, Share(v.coinsEarnedPoops, v.totalCoinsEarned)),
          AnalyticsParameter::Real(PARAM_COINS_PERCENT_QUESTS, Share(v.coinsEarnedQuests, v.totalCoinsEarned)),
          AnalyticsParameter::Real(PARAM_COINS_SPEND_FOOD_PERCENT, Share(v.coinsSpendFood, v.totalCoinsSpend)),
          AnalyticsParameter::Real(PARAM_COINS_SPEND_TREAT_PERCENT, Share(v.coinsSpendTreats, v.totalCoinsSpend))});
}

}  // namespace game
