/*
 * Passes water trigger events on to the pet's water movement. Both handlers first check that the
 * other collider carries Water and then ask Movement for the receiver, which is null unless the
 * pet's behaviour tree is running and enabled.
 */
#include "game/world/water/BeachPetInteraction.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/pets/PetBase.h"
#include "game/world/Water.h"
#include "game/world/water/WaterAgentMovement.h"

namespace game {

WaterAgentMovement* BeachPetInteraction::Movement() const {
    const PetBase* pet = _pet.Get();
    const engine::BehaviorTree* tree = pet ? pet->BehaviorTree() : nullptr;
    if (!tree || !tree->IsRunning() || !tree->Enabled()) return nullptr;
    return _waterAgentMovement.Get();
}

void BeachPetInteraction::OnTriggerEnter(engine::Collider& other) {
    const Water* water = other.GetComponent<Water>();
    WaterAgentMovement* movement = water ? Movement() : nullptr;
    // Movement is asked for only when water was found, so a non-null result also means that water
    // can be dereferenced.
    if (movement) movement->OnWaterEnter(*water);
}

void BeachPetInteraction::OnTriggerExit(engine::Collider& other) {
    WaterAgentMovement* movement = other.GetComponent<Water>() ? Movement() : nullptr;
    if (movement) movement->OnWaterExit();
}

void BeachPetInteraction::Describe(engine::TypeBuilder<BeachPetInteraction>& t) {
    t.Field("_pet", &BeachPetInteraction::_pet).Field("_waterAgentMovement", &BeachPetInteraction::_waterAgentMovement);
}

}  // namespace game
