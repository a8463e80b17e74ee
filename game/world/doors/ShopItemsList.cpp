/*
 * Registers the catalogue list type through a macro at namespace scope.
 */
#include "game/world/doors/ShopItemsList.h"

#include "game/world/items/ItemData.h"

namespace game {

BW_REGISTER_TYPE(ShopItemsList)

}  // namespace game
