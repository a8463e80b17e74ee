/*
 * Tells the pet to end its interaction; having no pet counts as nothing to end, so a sequence goes
 * on in either case.
 */
#include "game/pets/behaviour/StopPetInteraction.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

void StopPetInteraction::Describe(engine::TypeBuilder<StopPetInteraction>& t) { t.Field("sharedPet", &StopPetInteraction::_sharedPet); }

engine::TaskStatus StopPetInteraction::OnUpdate() {
    if (Pet* pet = ValueOf(_sharedPet)) pet->StopPetInteraction();
    return engine::TaskStatus::Success;
}

void StopPetInteraction::OnReset() { _sharedPet.Clear(); }

}  // namespace game
