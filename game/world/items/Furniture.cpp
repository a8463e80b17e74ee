/*
 * Enters the item among the registry's player items and takes it out again; without a registry
 * both calls do nothing.
 */
#include "game/world/items/Furniture.h"

#include "game/world/items/ItemController.h"

namespace game {

void Furniture::AddItem() {
    if (ItemController* registry = Registry()) registry->AddPlayerItem(*this);
}

void Furniture::RemoveItem() {
    if (ItemController* registry = Registry()) registry->RemovePlayerItem(*this);
}

}  // namespace game
