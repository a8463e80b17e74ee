#include "game/world/NpcController.h"

#include "engine/content/TypeBuilder.h"

namespace game {

BW_REGISTER_TYPE(NpcController)

}  // namespace game
