#include "game/world/items/Poop.h"

#include "game/world/items/ItemController.h"

namespace game {

void Poop::AddItem() {
    if (ItemController* registry = Registry()) registry->AddPoop(*this);
}

void Poop::RemoveItem() {
    if (ItemController* registry = Registry()) registry->RemovePoop(*this);
}

}  // namespace game
