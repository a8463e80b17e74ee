/*
 * Runs the base use and then writes the end point's transform into the pet's behaviour tree, while
 * AddItem and RemoveItem enter the hoop in the pet furniture registry and take it out again.
 */
#include "game/world/items/hamster/HamsterHoop.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "game/pets/Pet.h"
#include "game/world/items/ItemController.h"

namespace game {

void HamsterHoop::Use(Pet& pet) {
    Item::Use(pet);
    engine::GameObject* end = _endPointTarget.Get();
    engine::BehaviorTree* tree = pet.BehaviorTree();
    // Without an end point the tree keeps whatever "Target" it had.
    if (tree && end) tree->SetVariableValue("Target", &end->GetTransform());
}

void HamsterHoop::AddItem() {
    if (ItemController* registry = Registry()) registry->AddPetFurniture(*this);
}

void HamsterHoop::RemoveItem() {
    if (ItemController* registry = Registry()) registry->RemovePetFurniture(*this);
}

void HamsterHoop::Describe(engine::TypeBuilder<HamsterHoop>& t) {
    t.Base<Furniture>().Field("_endPointTarget", &HamsterHoop::_endPointTarget);
}

}  // namespace game
