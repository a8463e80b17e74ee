/*
 * Makes the tree's pet take the pet found on the target transform's object; when either pet or the
 * transform is missing the call is skipped, and a sequence still goes on to its next task.
 */
#include "game/pets/behaviour/PickUpPet.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "game/pets/Pet.h"

namespace game {

void PickUpPet::Describe(engine::TypeBuilder<PickUpPet>& t) { t.Field("sharedPet", &PickUpPet::_sharedPet).Field("pickupPetTransform", &PickUpPet::_pickupPetTransform); }

engine::TaskStatus PickUpPet::OnUpdate() {
    Pet* pet = ValueOf(_sharedPet);
    const engine::Transform* other = _pickupPetTransform.Value().Get();
    Pet* picked = other ? other->Owner().GetComponent<Pet>() : nullptr;
    if (pet && picked) pet->PickUpPet(*picked);
    return engine::TaskStatus::Success;
}

void PickUpPet::OnReset() { _sharedPet.Clear();
    _pickupPetTransform.Clear(); }

}  // namespace game
