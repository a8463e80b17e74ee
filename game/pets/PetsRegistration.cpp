#include "game/pets/PetsRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/PetController.h"

namespace game {

void RegisterPets() {
    engine::RegisterType<PetController>("PetController");
}

}  // namespace game
