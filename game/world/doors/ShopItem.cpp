/*
 * Forwards a tap on a displayed article to the shop's screens; the interaction ends even when no
 * screen controller is set.
 */
#include "game/world/doors/ShopItem.h"

#include "game/world/Player.h"
#include "game/world/doors/ShopUIController.h"
#include "game/world/items/ItemData.h"

namespace game {

void ShopItem::WorldInteract(Player& player) {
    if (ShopUIController* shop = _shopUIController.Get()) shop->ShowVendorItemMenu(_itemData, true);
    player.StopInteractionWithObject();
}

}  // namespace game
