/*
 * Makes the stray held in a tree variable poop; an empty variable goes through FailOnce with the
 * pet warning. The name SharedStrayPet serves twice, as the registered variable kind and as this
 * task's field.
 */
#include "game/pets/behaviour/StrayPoop.h"

#include "engine/bt/RegisterVariableType.h"
#include "engine/content/TypeBuilder.h"
#include "game/pets/behaviour/TaskWarnings.h"
#include "game/world/doors/StrayPet.h"

namespace game {

void StrayPoop::RegisterVariableKind() { engine::RegisterVariableType<SharedStrayPet::ValueType>("SharedStrayPet"); }

void StrayPoop::Describe(engine::TypeBuilder<StrayPoop>& t) { t.Field("SharedStrayPet", &StrayPoop::_sharedStrayPet); }

engine::TaskStatus StrayPoop::OnUpdate() {
    StrayPet* stray = _sharedStrayPet.Value().Get();
    if (!stray) return FailOnce(PET_IS_NULL);
    stray->Poop();
    return engine::TaskStatus::Success;
}

}  // namespace game
