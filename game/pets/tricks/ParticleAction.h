#pragma once

#include "game/pets/tricks/PetAction.h"

namespace game {

// A trick whose whole effect is a burst of particles, a reward and an energy change.
class ParticleAction : public PetAction {
public:
    void Perform(Pet& pet) const override;

    static void Describe(engine::TypeBuilder<ParticleAction>& t);

    int ParticleType() const { return _particleType; }

private:
    // The effect by its number (PET_FOOD, 0, by default); the pet's effects play it.
    int _particleType = 0;
};

}  // namespace game
