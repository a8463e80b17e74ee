/*
 * Pays for the hoop trick at once, flags the jump to the behavior tree, and offers the trick only
 * while a hoop stands in the world.
 */
#include "game/pets/tricks/HoopJumpPetAction.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "game/core/GameManager.h"
#include "game/pets/Pet.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"

namespace game {

void HoopJumpPetAction::Perform(Pet& pet) const {
    PetAction::Perform(pet);
    Reward(pet, HandleRequiredItem(pet));
    if (engine::BehaviorTree* tree = pet.BehaviorTree()) tree->SetVariableValue("IsHoopJump", true);
}

// PetAction::IsUsable calls this override, so a missing hoop blocks use as well. A null manager,
// controller or hoop item counts as no hoop.
bool HoopJumpPetAction::IsAvailable(const Pet& pet) const {
    const GameManager* hub = GameManager::Instance();
    const ItemController* items = hub ? hub->ItemController() : nullptr;
    const bool hoopPlaced = items && _hoopItemData && !items->GetPetFurniture(*_hoopItemData).empty();
    return hoopPlaced && PetAction::IsAvailable(pet);
}

void HoopJumpPetAction::Describe(engine::TypeBuilder<HoopJumpPetAction>& t) {
    t.Base<PetAction>().Field("_hoopItemData", &HoopJumpPetAction::_hoopItemData);
}

}  // namespace game
