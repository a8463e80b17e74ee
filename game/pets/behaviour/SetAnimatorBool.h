#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// Sets a bool of the pet's animator: a pet that sat or lay for a trick gets up again.
class SetAnimatorBool : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<SetAnimatorBool>& t);

    engine::TaskStatus OnUpdate() override;

private:
    SharedPet _sharedPet;
    engine::SharedString _parameterName;
    engine::SharedBool _value{false};
};

}  // namespace game
