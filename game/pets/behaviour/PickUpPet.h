#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// The tree's pet picks up the pet on the object of `pickupPetTransform` (a cat takes a hamster
// in its mouth); Success whether or not there was one to take.
class PickUpPet : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<PickUpPet>& t);

    engine::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    SharedPet _sharedPet;
    engine::SharedTransform _pickupPetTransform;
};

}  // namespace game
