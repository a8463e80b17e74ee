/*
 * Loads or closes the shop when the base checkpoint fires, as _isEnter decides, handing over the
 * arrival position.
 */
#include "game/world/doors/ShopDoor.h"

#include "game/core/GameManager.h"

namespace game {

void ShopDoor::OnDoorEntered() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    if (_isEnter) {
        hub->LoadShopScene(_transitionPosition, true);
    } else {
        hub->CloseShopScene(_transitionPosition);
    }
}

}  // namespace game
