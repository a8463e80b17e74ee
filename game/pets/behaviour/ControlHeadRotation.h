#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// Hands the pet's head to its look-at (true: at the player's camera) or takes it back.
class ControlHeadRotation : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<ControlHeadRotation>& t);

    engine::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    SharedPet _sharedPet;
    engine::SharedBool _controlRotation{false};
};

}  // namespace game
