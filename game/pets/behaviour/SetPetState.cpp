/*
 * Passes the state held in a tree variable to the pet's own setter and succeeds at once, without
 * checking what the setter did; a missing pet goes through FailOnce.
 */
#include "game/pets/behaviour/SetPetState.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

void SetPetState::Describe(engine::TypeBuilder<SetPetState>& t) { t.Field("sharedPetState", &SetPetState::_sharedPetState).Field("sharedPet", &SetPetState::_sharedPet); }

engine::TaskStatus SetPetState::OnUpdate() {
    Pet* pet = ValueOf(_sharedPet);
    if (!pet) return FailOnce(PET_IS_NULL);
    pet->SetPetState(_sharedPetState.Value());
    return engine::TaskStatus::Success;
}

void SetPetState::OnReset() { ResetTo(_sharedPetState, PetState::NONE);
    _sharedPet.Clear(); }

}  // namespace game
