#pragma once

#include "engine/bt/Task.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// Holds while the animal stands inside the player's house.
class IsInsideHouse : public engine::Conditional {
public:
    engine::TaskStatus OnUpdate() override;
};

}  // namespace game
