#include "game/pets/PetController.h"

#include "engine/content/TypeBuilder.h"

namespace game {

BW_REGISTER_TYPE(PetController)

}  // namespace game
