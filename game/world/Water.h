#pragma once

#include "engine/object/Component.h"

namespace game {

// Marks a water volume (its trigger): the player's footsteps splash inside it.
class Water : public engine::Component {};

}  // namespace game
