#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/WanderWithPauses.h"

namespace game {

// Wanders within `wanderRadius` of where the pet stands.
class PetWander : public WanderWithPauses {
public:
    PetWander() : WanderWithPauses(2.0f) {}
    static void Describe(engine::TypeBuilder<PetWander>& t);

private:
    engine::Vector3 WishPoint(engine::Random& random) const override;

    engine::SharedFloat _wanderRadius{6.0f};
};

}  // namespace game
