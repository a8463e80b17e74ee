#pragma once

#include "engine/object/Component.h"

namespace game {

// An owned dog.
class Dog : public engine::Component {};

}  // namespace game
