#pragma once

#include "engine/object/Component.h"

namespace game {

// The stray-respawn registry on the hub: the residents and the stray capture times. Its record is
// saved and read by the save orchestration once it carries one.
class NpcController : public engine::Component {};

}  // namespace game
