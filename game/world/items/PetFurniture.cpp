/*
 * Lists the furniture in the pet table and tracks its one user by weak reference.
 */
#include "game/world/items/PetFurniture.h"

#include "game/pets/Pet.h"
#include "game/world/items/ItemController.h"

namespace game {

void PetFurniture::AddItem() {
    if (ItemController* registry = Registry()) registry->AddPetFurniture(*this);
}

void PetFurniture::RemoveItem() {
    if (ItemController* registry = Registry()) registry->RemovePetFurniture(*this);
}

Pet* PetFurniture::CurrentPet() const { return _currentPet.Get(); }

bool PetFurniture::Occupy(Pet& pet) {
    // A second call by the current user is refused too; a destroyed pet no longer blocks.
    if (_currentPet.Get()) return false;
    _currentPet = &pet;
    return true;
}

bool PetFurniture::Vacate(const Pet& pet) {
    if (_currentPet.Get() != &pet) return false;
    _currentPet.Reset();
    return true;
}

void PetFurniture::Update() {
    // Goes on only when a pet was set and has since gone.
    if (_currentPet.GetHandle().IsNull() || _currentPet.Get()) return;
    _currentPet.Reset();
    _inUse = false;
    SetColliderEnabled(true);
}

}  // namespace game
