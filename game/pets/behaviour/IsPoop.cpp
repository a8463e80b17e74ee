/*
 * Turns the pet's own IsPoop answer into a task result.
 */
#include "game/pets/behaviour/IsPoop.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

void IsPoop::Describe(engine::TypeBuilder<IsPoop>& t) { t.Field("SharedPet", &IsPoop::_sharedPet); }

engine::TaskStatus IsPoop::OnUpdate() {
    Pet* pet = ValueOf(_sharedPet);
    // A missing pet gives Failure, as if nothing were due.
    return pet && pet->IsPoop() ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
}

}  // namespace game
