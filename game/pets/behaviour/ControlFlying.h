#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

class FlyMovement;

using SharedFlyMovement = engine::SharedVariable<engine::Ref<FlyMovement>>;

// Takes a parrot into the air or brings it down to land.
class ControlFlying : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<ControlFlying>& t);

    engine::TaskStatus OnUpdate() override;

private:
    SharedFlyMovement _flyMovement;
    engine::SharedBool _isFlying{false};
};

}  // namespace game
