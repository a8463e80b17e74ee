#include "game/save/SavType_Player.h"

#include "game/save/SaveProperties.h"

#include <array>

namespace game {
namespace {

using R = platform::SaveReader;

// Each value goes through the player's setter, which may raise its channel.
template <void (Player::*Setter)(int)>
void ReadInt(R& reader, Player& player) {
    std::int32_t value = 0;
    if (reader.ReadInt(value)) (player.*Setter)(value);
}

template <void (Player::*Setter)(float)>
void ReadFloat(R& reader, Player& player) {
    float value = 0.0f;
    if (reader.ReadFloat(value)) (player.*Setter)(value);
}

template <void (Player::*Setter)(bool)>
void ReadBool(R& reader, Player& player) {
    bool value = false;
    if (reader.ReadBool(value)) (player.*Setter)(value);
}

void ReadTransform(R& reader, Player& player) {
    TransformSave pose;
    if (reader.ReadRecordInto(pose)) player.SetSavTransformSave(pose);
}

void ReadLastDailyReward(R& reader, Player& player) {
    platform::DateTime time;
    if (reader.ReadDateTime(time)) player.SetLastDailyRewardDateTime(time);
}

}  // namespace

const SavType_Player SavType_Player::Instance;

void SavType_Player::Write(platform::SaveWriter& writer, const Player& player) const {
    const TransformSave pose = player.SavTransformSave();
    writer.WriteRecord(SAV_TRANSFORM_SAVE, &pose);
    writer.WriteInt(SAV_PRIMARY_CURRENCY, player.SavPrimaryCurrency());
    writer.WriteInt(SAV_SECONDARY_CURRENCY, player.SecondaryCurrency());
    writer.WriteInt(SAV_TUTORIAL_STEP, player.CurrentTutorialStep());
    writer.WriteBool(SAV_TUTORIAL_COMPLETED, player.IsTutorialCompleted());
    writer.WriteDateTime(SAV_LAST_DAILY_REWARD, player.LastDailyRewardDateTime());
    writer.WriteInt(SAV_COLLECTED_POOPS_REWARD_AMOUNT, player.CollectedPoopsRewardAmount());
    writer.WriteFloat(SAV_GAMEPLAY_DURATION, player.SavGameplayDuration());
    writer.WriteInt(SAV_TOTAL_COINS_EARNED, player.SavTotalCoinsEarned());
    writer.WriteInt(SAV_TOTAL_COINS_SPEND, player.SavTotalCoinsSpend());
    writer.WriteInt(SAV_COINS_EARNED_POOPS, player.SavCoinsEarnedPoops());
    writer.WriteInt(SAV_COINS_EARNED_QUESTS, player.SavCoinsEarnedQuests());
    writer.WriteInt(SAV_COINS_SPEND_FOOD, player.SavCoinsSpendFood());
    writer.WriteInt(SAV_COINS_SPEND_TREATS, player.SavCoinsSpendTreats());
}

void SavType_Player::ReadInto(platform::SaveReader& reader, Player& player) const {
    static constexpr std::array<save::PropertyRead<Player>, 14> PROPERTIES{{
        {SAV_TRANSFORM_SAVE, &ReadTransform},
        {SAV_PRIMARY_CURRENCY, &ReadInt<&Player::SetSavPrimaryCurrency>},
        {SAV_SECONDARY_CURRENCY, &ReadInt<&Player::SetSecondaryCurrency>},
        {SAV_TUTORIAL_STEP, &ReadInt<&Player::SetCurrentTutorialStep>},
        {SAV_TUTORIAL_COMPLETED, &ReadBool<&Player::SetIsTutorialCompleted>},
        {SAV_LAST_DAILY_REWARD, &ReadLastDailyReward},
        {SAV_COLLECTED_POOPS_REWARD_AMOUNT, &ReadInt<&Player::SetCollectedPoopsRewardAmount>},
        {SAV_GAMEPLAY_DURATION, &ReadFloat<&Player::SetSavGameplayDuration>},
        {SAV_TOTAL_COINS_EARNED, &ReadInt<&Player::SetSavTotalCoinsEarned>},
        {SAV_TOTAL_COINS_SPEND, &ReadInt<&Player::SetSavTotalCoinsSpend>},
        {SAV_COINS_EARNED_POOPS, &ReadInt<&Player::SetSavCoinsEarnedPoops>},
        {SAV_COINS_EARNED_QUESTS, &ReadInt<&Player::SetSavCoinsEarnedQuests>},
        {SAV_COINS_SPEND_FOOD, &ReadInt<&Player::SetSavCoinsSpendFood>},
        {SAV_COINS_SPEND_TREATS, &ReadInt<&Player::SetSavCoinsSpendTreats>},
    }};
    save::ReadProperties<Player>(reader, player, PROPERTIES);
}

}  // namespace game
