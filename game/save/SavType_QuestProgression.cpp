/*
 * Carries a quest's saved state member by member, with no setter in between.
 */
#include "game/save/SavType_QuestProgression.h"

#include <array>

namespace game {

const SavType_QuestProgression SavType_QuestProgression::Instance;

// Properties() runs before the base is built, which works because it is static and its table is
// fixed at compile time.
SavType_QuestProgression::SavType_QuestProgression() : PropertySerializer(Properties()) {}

std::span<const save::Property<QuestProgression>> SavType_QuestProgression::Properties() {
    using T = QuestProgression;
    // No member is checked against another: a quest saved as completed with 3 of 5 reads back just
    // so.
    static constexpr std::array<save::Property<T>, 11> PROPERTIES{{
        save::Field<&T::QuestType>(SAV_QUEST_TYPE),
        save::Field<&T::Title>(SAV_TITLE),
        save::Field<&T::Reward>(SAV_REWARD),
        save::Field<&T::TargetAmount>(SAV_TARGET_AMOUNT),
        save::Field<&T::CurrentAmount>(SAV_CURRENT_AMOUNT),
        save::Field<&T::IsCompleted>(SAV_IS_COMPLETED),
        save::Field<&T::WorldAreaType>(SAV_WORLD_AREA_TYPE),
        save::Field<&T::NpcType>(SAV_NPC_TYPE),
        save::Field<&T::TargetLoyaltyLevel>(SAV_TARGET_LOYALTY_LEVEL),
        save::Field<&T::ItemGuidList>(SAV_ITEM_GUID_LIST),
        save::Field<&T::PetActionGuidList>(SAV_ACTION_GUID_LIST),
    }};
    return PROPERTIES;
}

}  // namespace game
