/*
 * Pairs the live player's state with its saved names for writing and reading. The base class reads
 * in file order, so the setters run as the saved properties come, not as the table lists them. An
 * absent property calls no setter and changes no member.
 */
#include "game/save/SavType_Player.h"

#include <array>

namespace game {

const SavType_Player SavType_Player::Instance;

SavType_Player::SavType_Player() : PropertySerializer(Properties()) {}

// A saved currency of -5 is logged and reaches its setter as 0, whereas the coin totals and the
// poop reward count have no such check and are assigned as read.
std::span<const save::Property<Player>> SavType_Player::Properties() {
    using T = Player;
    // The accessors apply what they read (the pose, the channels, the play-time milestones);
    // the plain fields are carried as they stand.
    static constexpr std::array<save::Property<T>, 14> PROPERTIES{{
        save::Accessor<&T::SavTransformSave, &T::SetSavTransformSave>(SAV_TRANSFORM_SAVE),
        save::Accessor<&T::SavPrimaryCurrency, &T::SetSavPrimaryCurrency, &save::AtLeastZero>(SAV_PRIMARY_CURRENCY),
        save::Accessor<&T::SecondaryCurrency, &T::SetSecondaryCurrency, &save::AtLeastZero>(SAV_SECONDARY_CURRENCY),
        save::Accessor<&T::CurrentTutorialStep, &T::SetCurrentTutorialStep>(SAV_TUTORIAL_STEP),
        save::Accessor<&T::IsTutorialCompleted, &T::SetIsTutorialCompleted>(SAV_TUTORIAL_COMPLETED),
        save::Field<&T::_lastDailyRewardDateTime>(SAV_LAST_DAILY_REWARD),
        save::Field<&T::_collectedPoopsRewardAmount>(SAV_COLLECTED_POOPS_REWARD_AMOUNT),
        save::Accessor<&T::SavGameplayDuration, &T::SetSavGameplayDuration>(SAV_GAMEPLAY_DURATION),
        save::Field<&T::_totalCoinsEarned>(SAV_TOTAL_COINS_EARNED),
        save::Field<&T::_totalCoinsSpend>(SAV_TOTAL_COINS_SPEND),
        save::Field<&T::_coinsEarnedPoops>(SAV_COINS_EARNED_POOPS),
        save::Field<&T::_coinsEarnedQuests>(SAV_COINS_EARNED_QUESTS),
        save::Field<&T::_coinsSpendFood>(SAV_COINS_SPEND_FOOD),
        save::Field<&T::_coinsSpendTreats>(SAV_COINS_SPEND_TREATS),
    }};
    // The base class keeps only this span, so the table must be static to outlive the call.
    return PROPERTIES;
}

}  // namespace game
