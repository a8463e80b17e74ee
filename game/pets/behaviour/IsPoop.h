#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// Holds when the pet's poop is due and the world has room for it.
class IsPoop : public engine::Conditional {
public:
    static void Describe(engine::TypeBuilder<IsPoop>& t);

    engine::TaskStatus OnUpdate() override;

private:
    SharedPet _sharedPet;
};

}  // namespace game
