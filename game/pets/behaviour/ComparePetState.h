#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// Holds when the animal carrying the tree is in `RequiredState`.
class ComparePetState : public engine::Conditional {
public:
    static void Describe(engine::TypeBuilder<ComparePetState>& t);

    engine::TaskStatus OnUpdate() override;
    void OnStart() override;
    void OnReset() override;

private:
    SharedPetState _requiredState{PetState::NONE};
    engine::Ref<PetBase> _petBase;
};

}  // namespace game
