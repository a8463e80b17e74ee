#include "game/pets/PetInteraction.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/pets/Pet.h"
#include "game/world/Player.h"
#include "game/world/items/Item.h"
#include "game/world/scenery/WorldArea.h"

namespace game {

Pet* PetInteraction::ListeningPet() const {
    Pet* pet = _pet.Get();
    return pet && pet->IsBehaviourActive() ? pet : nullptr;
}

void PetInteraction::OnTriggerEnter(engine::Collider& other) {
    Pet* pet = ListeningPet();
    if (!pet) return;
    engine::GameObject& object = other.Owner();
    // The first kind that matches wins; the pet's own body is no meeting.
    if (Pet* met = object.GetComponent<Pet>()) {
        if (met != pet) pet->PetInteractEnter(*met);
    } else if (Item* item = object.GetComponentInParent<Item>()) {
        pet->ItemInteractEnter(*item);
    } else if (object.GetComponent<Player>()) {
        pet->PlayerInteractEnter();
    } else if (const WorldArea* area = object.GetComponent<WorldArea>()) {
        pet->OnWorldAreaEnter(area->WorldAreaType());
    }
}

void PetInteraction::OnTriggerExit(engine::Collider& other) {
    // Leaving only ends what a meeting started, so it is told even while the tree is off: a cat
    // must not keep evading a dog that left while it was busy.
    Pet* pet = _pet.Get();
    if (!pet) return;
    engine::GameObject& object = other.Owner();
    if (Pet* left = object.GetComponent<Pet>(); left && left != pet) pet->PetInteractExit(*left);
    if (Item* item = object.GetComponentInParent<Item>()) pet->ItemInteractExit(*item);
}

void PetInteraction::Describe(engine::TypeBuilder<PetInteraction>& t) { t.Field("_pet", &PetInteraction::_pet); }

}  // namespace game
