/*
 * Registers the trick classes and the GUID lookup asset by string name.
 */
#include "game/pets/tricks/TricksRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/tricks/FollowAction.h"
#include "game/pets/tricks/HoopJumpPetAction.h"
#include "game/pets/tricks/ParticleAction.h"
#include "game/pets/tricks/PetActionReferenceHolder.h"
#include "game/pets/tricks/StatePetAction.h"
#include "game/pets/tricks/TriggerPetAction.h"

namespace game {

void RegisterTricks() {
    // The base class is registered too: a plain PetAction counts for quests and starts its
    // countdown, but its Perform pays no reward and takes no item.
    engine::RegisterType<PetAction>("PetAction");
    engine::RegisterType<FollowAction>("FollowAction");
    engine::RegisterType<HoopJumpPetAction>("HoopJumpPetAction");
    engine::RegisterType<ParticleAction>("ParticleAction");
    engine::RegisterType<StatePetAction>("StatePetAction");
    engine::RegisterType<TriggerPetAction>("TriggerPetAction");
    engine::RegisterType<PetActionReferenceHolder>("PetActionReferenceHolder");
}

}  // namespace game
