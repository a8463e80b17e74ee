/*
 * Keeps the hub informed of whether the shop scene is up and hands out the scene's references.
 * Both pet volume calls go down one path that walks the list of controllers. References are
 * resolved at the moment of use, so an absent object comes back as null, or is skipped in the
 * volume loop.
 */
#include "game/core/ShopSceneManager.h"

#include "engine/content/TypeBuilder.h"
#include "game/core/GameManager.h"
#include "game/pets/presentation/PetAudioController.h"
#include "game/world/doors/ShopDoor.h"
#include "game/world/doors/ShopUIController.h"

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
game::ShopUIController* ShopSceneManager::ShopUIController() const { return _shopUIController.Get(); }

void ShopSceneManager::DisablePetVolume() { SetPetVolume(0.0f); }

// Uses the authored level, not the one heard before muting, so it needs no earlier
// DisablePetVolume and repeated calls give the same result.
void ShopSceneManager::EnablePetVolume() { SetPetVolume(_enabledVolume); }

void ShopSceneManager::SetPetVolume(float volume) const {
    for (const engine::Ref<PetAudioController>& controller : _petAudioControllerList) {
        if (PetAudioController* sounds = controller.Get()) sounds->SetPetVolume(volume);
    }
}

void ShopSceneManager::Describe(engine::TypeBuilder<ShopSceneManager>& t) {
    t.Field("_vendorPlace", &ShopSceneManager::_vendorPlace)
        .Field("_shopExit", &ShopSceneManager::_shopExit)
        .Field("_shopUIController", &ShopSceneManager::_shopUIController)
        .Field("_exitDoor", &ShopSceneManager::_exitDoor)
        .Field("_petAudioControllerList", &ShopSceneManager::_petAudioControllerList)
        .Field("_enabledVolume", &ShopSceneManager::_enabledVolume)
        .Range(0.0f, 1.0f);
}

}  // namespace game
