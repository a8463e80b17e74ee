/*
 * Turns a collider's entry or exit into a call on one StrayPet. Both trigger handlers give Route a
 * pair of member function pointers, and Route picks one by what it finds on the other collider's
 * owner or its parents.
 */
#include "game/npc/StrayPetInteraction.h"

#include "engine/content/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/npc/NPCBase.h"
#include "game/npc/StrayPet.h"
#include "game/world/Player.h"

namespace game {

void StrayPetInteraction::OnTriggerEnter(engine::Collider& other) {
    Route(other, &StrayPet::OnPlayerEntered, &StrayPet::OnResidentEntered);
}

void StrayPetInteraction::OnTriggerExit(engine::Collider& other) {
    Route(other, &StrayPet::OnPlayerExited, &StrayPet::OnResidentExited);
}

void StrayPetInteraction::Route(engine::Collider& other, PlayerStep onPlayer, ResidentStep onResident) const {
    StrayPet* pet = _pet.Get();
    // With no pet to tell, the contact is dropped.
    if (!pet) return;
    if (Player* player = other.Owner().GetComponentInParent<Player>()) {
        (pet->*onPlayer)(*player);
    } else if (NPCBase* resident = other.Owner().GetComponentInParent<NPCBase>()) {
        (pet->*onResident)(*resident);
    }
}

void StrayPetInteraction::Describe(engine::TypeBuilder<StrayPetInteraction>& t) {
    t.Field("_pet", &StrayPetInteraction::_pet);
}

}  // namespace game
