/*
 * Names a daily quest's saved properties and offers one shared serializer, whose base class does
 * the writing and reading from the table in Properties().
 */
#pragma once

#include "game/progression/QuestProgression.h"
#include "game/save/SaveProperties.h"

namespace game {

// Writes and reads the saved state of a drawn daily quest.
class SavType_QuestProgression final : public save::PropertySerializer<QuestProgression> {
public:
    // Names are matched exactly on reading, so a changed one makes existing saves skip that value
    // and leave the member as it was.
    static constexpr const char* SAV_QUEST_TYPE = "SavQuestType";
    static constexpr const char* SAV_TITLE = "SavTitle";
    static constexpr const char* SAV_REWARD = "SavReward";
    static constexpr const char* SAV_TARGET_AMOUNT = "SavTargetAmount";
    static constexpr const char* SAV_CURRENT_AMOUNT = "SavCurrentAmount";
    static constexpr const char* SAV_IS_COMPLETED = "SavIsCompleted";
    static constexpr const char* SAV_WORLD_AREA_TYPE = "SavWorldAreaType";
    static constexpr const char* SAV_NPC_TYPE = "SavNpcType";
    static constexpr const char* SAV_TARGET_LOYALTY_LEVEL = "SavTargetLoyaltyLevel";
    static constexpr const char* SAV_ITEM_GUID_LIST = "SavItemGuidList";
    // Lacks the "Pet" of the member it stands for, PetActionGuidList.
    static constexpr const char* SAV_ACTION_GUID_LIST = "SavActionGuidList";

    static const SavType_QuestProgression Instance;

private:
    SavType_QuestProgression();
    static std::span<const save::Property<QuestProgression>> Properties();
};

}  // namespace game
