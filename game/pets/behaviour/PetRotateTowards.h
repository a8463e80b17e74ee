#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// Turns a standing pet on the spot to face the target, a little each tick; fails in any other
// state.
class PetRotateTowards : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<PetRotateTowards>& t);

    engine::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    engine::SharedFloat _rotationEpsilon{0.5f};
    engine::SharedFloat _maxLookAtRotationDelta{1.0f};
    engine::SharedTransform _target;
    SharedPet _pet;
};

}  // namespace game
