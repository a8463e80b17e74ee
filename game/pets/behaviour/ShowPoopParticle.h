#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// Shows the effect of a pet about to poop; fails quietly without a pet.
class ShowPoopParticle : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<ShowPoopParticle>& t);

    engine::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    SharedPet _sharedPet;
};

}  // namespace game
