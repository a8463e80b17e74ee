#include "game/world/doors/LeashItem.h"

#include "game/world/doors/StrayPet.h"
#include "game/world/items/ItemController.h"

namespace game {

void LeashItem::AddItem() {
    if (ItemController* registry = Registry()) registry->AddPlayerItem(*this);
}

void LeashItem::RemoveItem() {
    if (ItemController* registry = Registry()) registry->RemovePlayerItem(*this);
}

}  // namespace game
