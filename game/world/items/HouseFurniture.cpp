/*
 * Forwards registration and removal to the hub's registry, and does nothing while `Registry()` is
 * null, before the hub exists.
 */
#include "game/world/items/HouseFurniture.h"

#include "game/world/items/ItemController.h"

namespace game {

void HouseFurniture::AddItem() {
    if (ItemController* registry = Registry()) registry->AddHouseFurniture(*this);
}

void HouseFurniture::RemoveItem() {
    if (ItemController* registry = Registry()) registry->RemoveHouseFurniture(*this);
}

}  // namespace game
