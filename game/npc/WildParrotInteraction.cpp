/*
 * Sorts trigger contacts for one WildParrot into player, resident or dog. Enter and exit share
 * Route and differ only in the three member function pointers they pass, so both classify a
 * collider by the same rules.
 */
#include "game/npc/WildParrotInteraction.h"

#include "engine/content/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/npc/DogNPC.h"
#include "game/npc/NPCBase.h"
#include "game/npc/WildParrot.h"
#include "game/world/Player.h"

namespace game {

void WildParrotInteraction::OnTriggerEnter(engine::Collider& other) {
    Route(other, &WildParrot::OnPlayerEntered, &WildParrot::OnResidentEntered, &WildParrot::OnDogEntered);
}

void WildParrotInteraction::OnTriggerExit(engine::Collider& other) {
    Route(other, &WildParrot::OnPlayerExited, &WildParrot::OnResidentExited, &WildParrot::OnDogExited);
}

void WildParrotInteraction::Route(engine::Collider& other, PlayerStep onPlayer, ResidentStep onResident,
                                  DogStep onDog) const {
    WildParrot* parrot = _pet.Get();
    // Without a parrot there is nobody to tell, and the contact is dropped.
    if (!parrot) return;
    engine::GameObject& touching = other.Owner();
    // The first match wins and at most one step runs. The order matters for nested objects: a dog
    // parented under a resident is reported as the resident.
    if (Player* player = touching.GetComponentInParent<Player>()) {
        (parrot->*onPlayer)(*player);
    } else if (NPCBase* resident = touching.GetComponentInParent<NPCBase>()) {
        (parrot->*onResident)(*resident);
    } else if (DogNPC* dog = touching.GetComponentInParent<DogNPC>()) {
        (parrot->*onDog)(*dog);
    }
}

void WildParrotInteraction::Describe(engine::TypeBuilder<WildParrotInteraction>& t) {
    t.Field("_pet", &WildParrotInteraction::_pet);
}

}  // namespace game
