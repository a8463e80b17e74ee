/*
 * Tells the engine which fields a quest asset has and what values they may take, and refuses an
 * item quest that lists no items. Validate leans on IsShowItems to decide which quest types need
 * the list.
 */
#include "game/progression/QuestData.h"

#include "engine/content/LoadContext.h"
#include "engine/content/TypeBuilder.h"
#include "game/pets/tricks/PetAction.h"
#include "game/world/items/ItemData.h"

namespace game {
bool QuestData::IsShowItems() const {
    return _questType == QuestType::COLLECT_ITEM || _questType == QuestType::BUY_ITEM ||
           _questType == QuestType::PET_USE_ITEM || _questType == QuestType::PET_USE_ITEM_IN_WATER;
}

void QuestData::Validate(engine::LoadContext& ctx) {
    if (IsShowItems() && _items.empty()) {
        // The field is named before the failure is raised, so that the failure belongs to _items.
        ctx.SetField("_items");
        ctx.Fail("an item quest needs at least one item");
    }
}

// Range and Min limit the field named just before them. The enum ranges end at a named last value,
// so an enumerator added behind it needs the range moved too. _targetLoyaltyLevel may reach 5, one
// past MAX_LOYALTY_LEVEL.
void QuestData::Describe(engine::TypeBuilder<QuestData>& t) {
    t.Field("_questType", &QuestData::_questType)
        .Range(0, static_cast<double>(QuestType::COMPLETE_TUTORIAL))
        .Field("title", &QuestData::_title)
        .Field("_amountPerPet", &QuestData::_amountPerPet)
        .Min(0)
        .Field("_reward", &QuestData::_reward)
        .Min(0)
        .Field("_rewardPerComplexity", &QuestData::_rewardPerComplexity)
        .Min(0)
        .Field("_requiredLoyaltyLevel", &QuestData::_requiredLoyaltyLevel)
        .Range(0, MAX_LOYALTY_LEVEL)
        .Field("_requiredPetsAmount", &QuestData::_requiredPetsAmount)
        .Min(0)
        .Field("_items", &QuestData::_items)
        .Field("_isFirstPet", &QuestData::_isFirstPet)
        .Field("_worldAreaType", &QuestData::_worldAreaType)
        .Range(0, static_cast<double>(WorldAreaType::PARK))
        .Field("_npcType", &QuestData::_npcType)
        .Range(0, static_cast<double>(NpcType::MRS_POODLE))
        .Field("_isExactLoyaltyLevel", &QuestData::_isExactLoyaltyLevel)
        .Field("_targetLoyaltyLevel", &QuestData::_targetLoyaltyLevel)
        .Range(0, MAX_LOYALTY_LEVEL + 1)
        .Field("_petActions", &QuestData::_petActions);
}

}  // namespace game
