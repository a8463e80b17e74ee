#include "game/npc/StrayPetInteraction.h"

#include "engine/content/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/npc/NPCBase.h"
#include "game/npc/StrayPet.h"
#include "game/world/Player.h"

namespace game {

void StrayPetInteraction::OnTriggerEnter(engine::Collider& other) {
    StrayPet* pet = _pet.Get();
    if (!pet) return;
    if (Player* player = other.Owner().GetComponentInParent<Player>()) {
        pet->OnPlayerEntered(*player);
    } else if (NPCBase* resident = other.Owner().GetComponentInParent<NPCBase>()) {
        pet->OnResidentEntered(*resident);
    }
}

void StrayPetInteraction::OnTriggerExit(engine::Collider& other) {
    StrayPet* pet = _pet.Get();
    if (!pet) return;
    if (Player* player = other.Owner().GetComponentInParent<Player>()) {
        pet->OnPlayerExited(*player);
    } else if (NPCBase* resident = other.Owner().GetComponentInParent<NPCBase>()) {
        pet->OnResidentExited(*resident);
    }
}

void StrayPetInteraction::Describe(engine::TypeBuilder<StrayPetInteraction>& t) {
    t.Field("_pet", &StrayPetInteraction::_pet);
}

}  // namespace game
