/*
 * Has the tree's pet poop and succeeds in the same update; without a pet the result comes from
 * FailOnce with the missing-pet warning.
 */
#include "game/pets/behaviour/PoopTask.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

void PoopTask::Describe(engine::TypeBuilder<PoopTask>& t) { t.Field("sharedPet", &PoopTask::_sharedPet); }

engine::TaskStatus PoopTask::OnUpdate() {
    Pet* pet = ValueOf(_sharedPet);
    if (!pet) return FailOnce(PET_IS_NULL);
    pet->Poop();
    return engine::TaskStatus::Success;
}

void PoopTask::OnReset() { _sharedPet.Clear(); }

}  // namespace game
