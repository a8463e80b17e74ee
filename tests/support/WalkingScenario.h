#pragma once

#include "engine/math/Vector3.h"
#include "tests/support/ShippedGame.h"

#include <functional>

namespace game {
class Player;
}

namespace testing_support {

// Distance on the ground, height left out.
float Flat(engine::Vector3 a, engine::Vector3 b);

// A scenario on the shipped game whose player walks with the joystick axes, steered towards a
// point every frame as a thumb on the stick would.
class WalkingScenario : public ShippedGameScenario {
protected:
    game::Player& ThePlayer();
    engine::Vector3 PlayerPosition();
    // Puts the player there, as an arrival does.
    void PlaceAt(engine::Vector3 position);
    // Walks towards the point until done() holds, for at most the seconds; false on time out.
    bool WalkTowards(engine::Vector3 target, const std::function<bool()>& done, float seconds = 20);
    // Walks until the player stands within the distance of the point (on the ground).
    bool WalkTo(engine::Vector3 target, float within = 0.3f, float seconds = 20);
};

}  // namespace testing_support
