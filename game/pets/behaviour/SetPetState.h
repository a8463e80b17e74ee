#pragma once

#include "engine/bt/SharedTypes.h"
#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"

namespace game {

// Puts the tree's pet into `state` (a PetState number); fails on an object without a pet.
class SetPetState : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<SetPetState>& t);

    engine::TaskStatus OnUpdate() override;

private:
    engine::SharedInt _state{1};
};

}  // namespace game
