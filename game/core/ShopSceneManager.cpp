#include "game/core/ShopSceneManager.h"

#include "engine/content/TypeBuilder.h"
#include "game/core/GameManager.h"
#include "game/world/doors/ShopDoor.h"

namespace game {

void ShopSceneManager::OnEnable() {
    if (GameManager* hub = GameManager::Instance()) hub->SetShopSceneManager(this);
}

void ShopSceneManager::OnDisable() {
    GameManager* hub = GameManager::Instance();
    // Another shop registry may have announced itself since: leave its reference alone.
    if (hub && hub->ShopSceneManager() == this) hub->SetShopSceneManager(nullptr);
}

ShopDoor* ShopSceneManager::ExitDoor() const { return _exitDoor.Get(); }

void ShopSceneManager::Describe(engine::TypeBuilder<ShopSceneManager>& t) {
    t.Field("_exitDoor", &ShopSceneManager::_exitDoor)
        .Field("_vendorPlace", &ShopSceneManager::_vendorPlace)
        .Field("_shopExit", &ShopSceneManager::_shopExit);
}

}  // namespace game
