#include "game/pets/behaviour/ControlHeadRotation.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

void ControlHeadRotation::Describe(engine::TypeBuilder<ControlHeadRotation>& t) {
    t.Field("sharedPet", &ControlHeadRotation::_sharedPet).Field("controlRotation", &ControlHeadRotation::_controlRotation);
}

engine::TaskStatus ControlHeadRotation::OnUpdate() {
    Pet* pet = ValueOf(_sharedPet);
    if (!pet) return FailOnce(PET_IS_NULL);
    pet->ControlHeadRotation(_controlRotation.Value());
    return engine::TaskStatus::Success;
}

void ControlHeadRotation::OnReset() {
    // The look-at lets go of the head before the task forgets whose head it was.
    if (Pet* pet = ValueOf(_sharedPet)) pet->ControlHeadRotation(false);
    _sharedPet.Clear();
    ResetTo(_controlRotation, false);
}

}  // namespace game
