#include "game/pets/tricks/ParticleAction.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

void ParticleAction::Perform(Pet& pet) const {
    PetAction::Perform(pet);
    Reward(pet, HandleRequiredItem(pet));
    pet.UpdateEnergy(Energy());
}

void ParticleAction::Describe(engine::TypeBuilder<ParticleAction>& t) {
    t.Base<PetAction>().Field("_particleType", &ParticleAction::_particleType).Min(0);
}

}  // namespace game
