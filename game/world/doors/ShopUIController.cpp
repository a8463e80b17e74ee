#include "game/world/doors/ShopUIController.h"

#include "engine/content/TypeBuilder.h"

namespace game {

BW_REGISTER_TYPE(ShopUIController)

}  // namespace game
