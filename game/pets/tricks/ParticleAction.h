#pragma once

#include "game/pets/presentation/ParticleType.h"
#include "game/pets/tricks/PetAction.h"

namespace game {

// A trick whose whole effect is a burst of particles, a reward and an energy change.
class ParticleAction : public PetAction {
public:
    void Perform(Pet& pet) const override;

    static void Describe(engine::TypeBuilder<ParticleAction>& t);

    game::ParticleType ParticleType() const { return _particleType; }

private:
    game::ParticleType _particleType = game::ParticleType::PET_FOOD;
};

}  // namespace game
