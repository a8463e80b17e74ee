/*
 * Carries out the radial menu's choices on an item through the player instance: both actions pick
 * it up, and the hand action also makes it the held item and activates it in the hot bar.
 */
#include "game/ui/ItemAction.h"

#include "engine/content/TypeBuilder.h"
#include "game/ui/UIController.h"
#include "game/world/Player.h"
#include "game/world/items/Item.h"

namespace game {

void ItemAction::Describe(engine::TypeBuilder<ItemAction>& t) {
    t.Field("_title", &ItemAction::_title).Field("_icon", &ItemAction::_icon);
}

void HandItemAction::Perform(Item& item) const {
    Player* player = Player::Instance();
    if (!player) return;
    // The player is tested first, so without one the item is left untouched.
    item.Pickup(*player);
    player->SetHandItem(&item);
    if (UIController* ui = UIController::Instance()) ui->ActivateHotbarItem(&item);
}

void HandItemAction::Describe(engine::TypeBuilder<HandItemAction>& t) { t.Base<ItemAction>(); }

void InventoryItemAction::Perform(Item& item) const {
    if (Player* player = Player::Instance()) item.Pickup(*player);
}

void InventoryItemAction::Describe(engine::TypeBuilder<InventoryItemAction>& t) { t.Base<ItemAction>(); }

}  // namespace game
