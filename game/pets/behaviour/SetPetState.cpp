#include "game/pets/behaviour/SetPetState.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

void SetPetState::Describe(engine::TypeBuilder<SetPetState>& t) { t.Field("state", &SetPetState::_state); }

engine::TaskStatus SetPetState::OnUpdate() {
    Pet* pet = GetComponent<Pet>();
    if (!pet) return engine::TaskStatus::Failure;
    const int state = _state.Value();
    const bool known = state >= static_cast<int>(PetState::NONE) && state <= static_cast<int>(PetState::FOLLOW);
    if (!known) return engine::TaskStatus::Failure;
    if (pet->PetState() != static_cast<PetState>(state)) pet->SetPetState(static_cast<PetState>(state));
    return engine::TaskStatus::Success;
}

}  // namespace game
