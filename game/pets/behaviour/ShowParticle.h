#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"
#include "game/pets/presentation/ParticleType.h"

namespace game {

using SharedParticleType = engine::SharedVariable<ParticleType>;

// Plays one of the pet's effects (hearts, food, sleep...); fails without a pet or its effects.
class ShowParticle : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<ShowParticle>& t);

    engine::TaskStatus OnUpdate() override;

private:
    SharedPet _sharedPet;
    SharedParticleType _particleType{ParticleType::PET_LOVE};
};

}  // namespace game
