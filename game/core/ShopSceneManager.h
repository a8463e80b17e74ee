#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/world/NavigationPlace.h"

namespace engine {
template <class C>
class TypeBuilder;
}

namespace game {

class ShopDoor;

// The shop scene's registry: announces itself to the hub while enabled, so the shop counts as
// loaded exactly then. Its exit door says where a save taken in the shop puts the player.
class ShopSceneManager : public engine::Component {
public:
    // The shop's exit door; null when the scene has none.
    ShopDoor* ExitDoor() const;
    // Guidance-arrow targets: the vendor and the shop's exit.
    const NavigationPlace& VendorPlace() const { return _vendorPlace; }
    const NavigationPlace& ShopExit() const { return _shopExit; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<ShopSceneManager>& t);

private:
    engine::Ref<ShopDoor> _exitDoor;
    NavigationPlace _vendorPlace;
    NavigationPlace _shopExit;
};

}  // namespace game
