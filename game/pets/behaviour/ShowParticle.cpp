/*
 * Asks the pet's particle controller for the effect type in the tree variable and succeeds without
 * waiting for the effect to end. A missing pet and a missing controller both give Failure with no
 * warning.
 */
#include "game/pets/behaviour/ShowParticle.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"
#include "game/pets/presentation/ParticleController.h"

namespace game {

void ShowParticle::Describe(engine::TypeBuilder<ShowParticle>& t) {
    t.Field("sharedPet", &ShowParticle::_sharedPet).Field("sharedParticleType", &ShowParticle::_particleType);
}

engine::TaskStatus ShowParticle::OnUpdate() {
    const Pet* pet = ValueOf(_sharedPet);
    game::ParticleController* effects = pet ? pet->ParticleController() : nullptr;
    if (!effects) return engine::TaskStatus::Failure;
    effects->ShowParticle(_particleType.Value());
    return engine::TaskStatus::Success;
}

}  // namespace game
