#include "game/core/ShopSceneManager.h"

#include "engine/content/TypeBuilder.h"
#include "game/core/GameManager.h"

namespace game {

void ShopSceneManager::OnEnable() {
    if (GameManager* hub = GameManager::Instance()) hub->SetShopSceneManager(this);
}

void ShopSceneManager::OnDisable() {
    GameManager* hub = GameManager::Instance();
    // Another shop registry may have announced itself since: leave its reference alone.
    if (hub && hub->ShopSceneManager() == this) hub->SetShopSceneManager(nullptr);
}

BW_REGISTER_TYPE(ShopSceneManager)

}  // namespace game
