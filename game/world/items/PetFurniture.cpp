#include "game/world/items/PetFurniture.h"

#include "game/world/items/ItemController.h"

namespace game {

void PetFurniture::AddItem() {
    if (ItemController* registry = Registry()) registry->AddPetFurniture(*this);
}

void PetFurniture::RemoveItem() {
    if (ItemController* registry = Registry()) registry->RemovePetFurniture(*this);
}

}  // namespace game
