#include "game/pets/behaviour/BehaviourRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/behaviour/IsAbove.h"
#include "game/pets/behaviour/PetWander.h"
#include "game/pets/behaviour/SetPetState.h"

namespace game {

void RegisterBehaviour() {
    engine::RegisterType<IsAbove>("IsAbove");
    engine::RegisterType<PetWander>("PetWander");
    engine::RegisterType<SetPetState>("SetPetState");
}

}  // namespace game
