#pragma once

#include "engine/math/Vector3.h"
#include "game/world/items/Item.h"

namespace game {

// An item the player can throw from the hand (balls, sticks); the kinds give the flight.
class ThrowableItem : public Item {
public:
    // Leaves the hand along direction (a unit vector) with power 0..1.
    virtual void Throw(float power, engine::Vector3 direction) = 0;
};

}  // namespace game
