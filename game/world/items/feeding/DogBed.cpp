#include "game/world/items/feeding/DogBed.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

void DogBed::Use(Pet& pet) {
    if (_currentPet.Get()) return;
    PetFurniture::Use(pet);
    _currentPet = &pet;
    pet.SetInteractable(false, false);
}

void DogBed::CancelUse(Pet& pet) {
    if (_currentPet.Get() != &pet) return;
    PetFurniture::CancelUse(pet);
    _currentPet.Reset();
    pet.SetInteractable(true, true);
}

void DogBed::Update() {
    if (Pet* pet = _currentPet.Get()) pet->UpdateEnergy(_restoreEnergyPerTick * FrameTime());
}

Pet* DogBed::CurrentPet() const { return _currentPet.Get(); }

void DogBed::Describe(engine::TypeBuilder<DogBed>& t) {
    t.Base<PetFurniture>().Field("_restoreEnergyPerTick", &DogBed::_restoreEnergyPerTick).Min(0);
}

}  // namespace game
