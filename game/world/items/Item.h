#pragma once

#include "engine/object/Component.h"

namespace game {

// An item placed in the world, or carried in the inventory.
class Item : public engine::Component {};

}  // namespace game
