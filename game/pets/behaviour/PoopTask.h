#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// The pet leaves a poop where it stands.
class PoopTask : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<PoopTask>& t);

    engine::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    SharedPet _sharedPet;
};

}  // namespace game
