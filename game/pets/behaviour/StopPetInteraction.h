#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// Ends every follow link of the pet (its followers and whom it follows); Success in every case.
class StopPetInteraction : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<StopPetInteraction>& t);

    engine::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    SharedPet _sharedPet;
};

}  // namespace game
