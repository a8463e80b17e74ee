/*
 * Runs a trick to its end in one call, without waiting for the behavior tree.
 */
#include "game/pets/tricks/ParticleAction.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"
#include "game/pets/presentation/ParticleController.h"

namespace game {

void ParticleAction::Perform(Pet& pet) const {
    PetAction::Perform(pet);
    // The result is kept because it decides which experience amount Reward pays after the
    // particles are shown.
    const bool itemConsumed = HandleRequiredItem(pet);
    if (game::ParticleController* effects = pet.ParticleController()) effects->ShowParticle(_particleType);
    Reward(pet, itemConsumed);
    pet.UpdateEnergy(Energy());
    pet.ControlHeadRotation(false);
}

void ParticleAction::Describe(engine::TypeBuilder<ParticleAction>& t) {
    t.Base<PetAction>().Field("_particleType", &ParticleAction::_particleType);
}

}  // namespace game
