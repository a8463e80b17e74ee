#include "game/world/doors/StrayPet.h"

namespace game {

BW_REGISTER_TYPE(StrayPet)

}  // namespace game
