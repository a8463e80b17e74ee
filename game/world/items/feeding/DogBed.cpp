/*
 * Lets one pet at a time hold the bed, with Occupy and Vacate as gatekeepers: when either refuses,
 * neither the base furniture nor the pet's interactable state is touched.
 */
#include "game/world/items/feeding/DogBed.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

void DogBed::Use(Pet& pet) {
    if (!Occupy(pet)) return;
    PetFurniture::Use(pet);
    pet.SetInteractable(false, false);
}

void DogBed::CancelUse(Pet& pet) {
    if (!Vacate(pet)) return;
    PetFurniture::CancelUse(pet);
    pet.SetInteractable(true, true);
}

void DogBed::Update() {
    PetFurniture::Update();
    // The gain follows frame time, so 0.01 restores 0.6 in a minute.
    if (Pet* pet = CurrentPet()) pet->UpdateEnergy(_restoreEnergyPerTick * FrameTime());
}


void DogBed::Describe(engine::TypeBuilder<DogBed>& t) {
    t.Base<PetFurniture>().Field("_restoreEnergyPerTick", &DogBed::_restoreEnergyPerTick).Min(0);
}

}  // namespace game
