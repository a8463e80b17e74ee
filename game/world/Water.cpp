#include "game/world/Water.h"

#include "engine/content/TypeBuilder.h"

namespace game {

BW_REGISTER_TYPE(Water)

}  // namespace game
