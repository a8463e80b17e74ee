/*
 * Starts or cancels a hamster's use of a cage part, as the flag says, and succeeds as soon as the
 * call is made.
 */
#include "game/pets/behaviour/UseHamsterCageItem.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/Hamster.h"
#include "game/world/items/hamster/HamsterCage.h"
#include "game/world/items/hamster/HamsterCageItem.h"

namespace game {

void UseHamsterCageItem::Describe(engine::TypeBuilder<UseHamsterCageItem>& t) {
    t.Field("sharedItem", &UseHamsterCageItem::_sharedItem)
        .Field("sharedPet", &UseHamsterCageItem::_sharedPet)
        .Field("isUse", &UseHamsterCageItem::_isUse);
}

engine::TaskStatus UseHamsterCageItem::OnUpdate() {
    HamsterCageItem* part = ValueOf(_sharedItem);
    // A pet that is not a hamster becomes null here and fails like a missing one, for cancelling
    // as well as for using.
    auto* hamster = dynamic_cast<Hamster*>(ValueOf(_sharedPet));
    if (!part || !hamster) return engine::TaskStatus::Failure;
    if (_isUse.Value()) {
        part->Use(*hamster);
    } else {
        part->CancelUse(*hamster);
    }
    return engine::TaskStatus::Success;
}

}  // namespace game
