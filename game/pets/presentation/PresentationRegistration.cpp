/*
 * Registers the pets' sound, particle, head-turning and animator-state classes with the engine by
 * string name, plus ParticleType as a variable type for behavior trees.
 */
#include "game/pets/presentation/PresentationRegistration.h"

#include "engine/bt/RegisterVariableType.h"
#include "engine/content/TypeBuilder.h"
#include "game/pets/presentation/DogHouseRotateSMB.h"
#include "game/pets/presentation/HeadRotation.h"
#include "game/pets/presentation/LoopAudioSMB.h"
#include "game/pets/presentation/OneShotAudioSMB.h"
#include "game/pets/presentation/ParrotShopFlyingSMB.h"
#include "game/pets/presentation/ParticleController.h"
#include "game/pets/presentation/ParticleType.h"
#include "game/pets/presentation/PetAudioController.h"
#include "game/pets/presentation/PuppyGrowthSMB.h"

namespace game {

void RegisterPresentation() {
    // The string is independent of the C++ identifier, so renaming a class leaves its registered
    // name unchanged until the string is edited as well.
    engine::RegisterType<PetAudioController>("PetAudioController");
    engine::RegisterType<ParticleController>("ParticleController");
    engine::RegisterType<HeadRotation>("HeadRotation");
    engine::RegisterType<LoopAudioSMB>("LoopAudioSMB");
    engine::RegisterType<OneShotAudioSMB>("OneShotAudioSMB");
    engine::RegisterType<ParrotShopFlyingSMB>("ParrotShopFlyingSMB");
    engine::RegisterType<PuppyGrowthSMB>("PuppyGrowthSMB");
    engine::RegisterType<DogHouseRotateSMB>("DogHouseRotateSMB");
    // ParticleType goes through the variable registration, under a name that differs from its C++
    // one.
    engine::RegisterVariableType<ParticleType>("SharedParticleType");
}

}  // namespace game
