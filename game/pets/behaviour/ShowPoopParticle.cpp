/*
 * Calls the pet's poop effect and succeeds in the same update, so a tree that wants a pause before
 * the poop has to add it.
 */
#include "game/pets/behaviour/ShowPoopParticle.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

void ShowPoopParticle::Describe(engine::TypeBuilder<ShowPoopParticle>& t) { t.Field("sharedPet", &ShowPoopParticle::_sharedPet); }

engine::TaskStatus ShowPoopParticle::OnUpdate() {
    Pet* pet = ValueOf(_sharedPet);
    if (!pet) return engine::TaskStatus::Failure;
    pet->ShowPoopParticle();
    return engine::TaskStatus::Success;
}

void ShowPoopParticle::OnReset() { _sharedPet.Clear(); }

}  // namespace game
