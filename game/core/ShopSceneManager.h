#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/world/NavigationPlace.h"

#include <vector>

namespace engine {
template <class C>
class TypeBuilder;
}

namespace game {

class PetAudioController;
class ShopDoor;
class ShopUIController;

// The shop scene's registry: announces itself to the hub while enabled, so the shop counts as
// loaded exactly then. Its exit door says where a save taken in the shop puts the player.
class ShopSceneManager : public engine::Component {
public:
    // The shop's exit door; null when the scene has none.
    ShopDoor* ExitDoor() const;
    // The guidance arrow's targets in the shop: the vendor and the way out.
    const NavigationPlace& VendorPlace() const { return _vendorPlace; }
    const NavigationPlace& ShopExit() const { return _shopExit; }
    game::ShopUIController* ShopUIController() const;
    // The shop pets' voices off while the catalogue is up, and back to _enabledVolume after.
    void DisablePetVolume();
    void EnablePetVolume();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<ShopSceneManager>& t);

private:
    void SetPetVolume(float volume) const;

    NavigationPlace _vendorPlace;
    NavigationPlace _shopExit;
    engine::Ref<game::ShopUIController> _shopUIController;
    engine::Ref<ShopDoor> _exitDoor;
    std::vector<engine::Ref<PetAudioController>> _petAudioControllerList;
    float _enabledVolume = 0.5f;
};

}  // namespace game
