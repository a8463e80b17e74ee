/*
 * Enters the item in the registry's player table and takes it out, doing nothing without a
 * registry.
 */
#include "game/world/items/PlainItem.h"

#include "game/world/items/ItemController.h"

namespace game {

void PlainItem::AddItem() {
    if (ItemController* registry = Registry()) registry->AddPlayerItem(*this);
}

void PlainItem::RemoveItem() {
    if (ItemController* registry = Registry()) registry->RemovePlayerItem(*this);
}

}  // namespace game
