/*
 * Turns a quest definition into its saved form, copying the plain values and reducing each
 * referenced item and pet action to its GUID string. CurrentAmount and IsCompleted keep their
 * header defaults.
 */
#include "game/progression/QuestProgression.h"

#include "game/pets/tricks/PetAction.h"
#include "game/progression/QuestData.h"
#include "game/world/items/ItemData.h"

namespace game {

QuestProgression::QuestProgression(const QuestData& questData, int reward, int targetAmount)
    : QuestType(questData.QuestType()),
      Title(questData.Title()),
      Reward(reward),
      TargetAmount(targetAmount),
      WorldAreaType(questData.WorldAreaType()),
      NpcType(questData.NpcType()),
      TargetLoyaltyLevel(questData.TargetLoyaltyLevel()) {
    // Null entries are skipped, so this list can end up shorter than the definition's own.
    for (const ItemData* item : questData.Items()) {
        if (item) ItemGuidList.push_back(item->ItemGuid());
    }
    for (const PetAction* action : questData.PetActions()) {
        if (action) PetActionGuidList.push_back(action->GUID());
    }
}

}  // namespace game
