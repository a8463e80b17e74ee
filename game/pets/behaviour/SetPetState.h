#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// Puts the pet into a posture or mode (its own state setter, which may end its links).
class SetPetState : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<SetPetState>& t);

    engine::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    SharedPetState _sharedPetState{PetState::NONE};
    SharedPet _sharedPet;
};

}  // namespace game
