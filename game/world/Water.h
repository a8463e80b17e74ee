#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace game {

// Marks a water volume (its trigger): the player's footsteps splash inside it.
class Water : public engine::Component {
public:
    // Height of the water's surface.
    float SeaLevel() const { return GetTransform().Position().y; }
    // A splash where something fell in.
    void SpawnWaterSplash(engine::Vector3) {}
};

}  // namespace game
