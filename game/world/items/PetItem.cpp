#include "game/world/items/PetItem.h"

#include "game/world/items/ItemController.h"

namespace game {

void PetItem::AddItem() {
    if (ItemController* registry = Registry()) registry->AddPetItem(*this);
}

void PetItem::RemoveItem() {
    if (ItemController* registry = Registry()) registry->RemovePetItem(*this);
}

}  // namespace game
