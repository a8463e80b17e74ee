/*
 * Compares the state of the PetBase on the tree's own object with a wanted state, looking the
 * component up when needed.
 */
#include "game/pets/behaviour/ComparePetState.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/PetBase.h"

namespace game {

void ComparePetState::Describe(engine::TypeBuilder<ComparePetState>& t) { t.Field("RequiredState", &ComparePetState::_requiredState); }

engine::TaskStatus ComparePetState::OnUpdate() {
    // A conditional abort may check it before it ever started.
    if (!_petBase) _petBase = GetComponent<PetBase>();
    const PetBase* pet = _petBase.Get();
    // NONE is no wildcard here: it matches only an animal whose state is NONE.
    return pet && pet->PetState() == _requiredState.Value() ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
}

void ComparePetState::OnStart() { _petBase = GetComponent<PetBase>(); }

void ComparePetState::OnReset() { ResetTo(_requiredState, PetState::NONE); }

}  // namespace game
