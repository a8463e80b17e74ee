#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/math/Vector3.h"
#include "game/world/doors/DoorCheckpoint.h"

namespace game {

// The shop's walk-in door: the world's entrance takes the player into the shop, the shop's
// exit back into the world; either way the player arrives at the door's transition position.
class ShopDoor : public DoorCheckpoint {
public:
    // Where the player arrives, world space of the scene that is loaded next. The exit's value
    // is also the player's saved place while in the shop.
    engine::Vector3 TransitionPosition() const { return _transitionPosition; }

    static void Describe(engine::TypeBuilder<ShopDoor>& t) {
        t.Base<DoorCheckpoint>()
            .Field("_isEnter", &ShopDoor::_isEnter)
            .Field("_transitionPosition", &ShopDoor::_transitionPosition);
    }

protected:
    // Entrance: everything saved, then the shop. Exit: back into the world.
    void OnDoorEntered() override;

private:
    bool _isEnter = false;
    engine::Vector3 _transitionPosition;
};

}  // namespace game
