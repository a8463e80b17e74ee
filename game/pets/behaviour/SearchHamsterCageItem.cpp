/*
 * Looks up the wanted part of the hamster's cage once at the start, walks to it and publishes it
 * to the tree on arrival. OnStart keeps the part in a reference that OnUpdate reads afresh, so a
 * part that is gone midway ends the task with Failure. The two outputs are written only on
 * Success.
 */
#include "game/pets/behaviour/SearchHamsterCageItem.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "game/pets/Hamster.h"
#include "game/world/items/hamster/HamsterCage.h"
#include "game/world/items/hamster/HamsterCageItem.h"

#include <stdexcept>

namespace game {

void SearchHamsterCageItem::Describe(engine::TypeBuilder<SearchHamsterCageItem>& t) {
    t.Base<engine::NavMovement>()
        .Field("sharedPet", &SearchHamsterCageItem::_sharedPet)
        .Field("itemFound", &SearchHamsterCageItem::_itemFound)
        .Field("targetTransform", &SearchHamsterCageItem::_targetTransform)
        .Field("hamsterCageItemType", &SearchHamsterCageItem::_itemType);
}

HamsterCageItem* SearchHamsterCageItem::FindPart() const {
    // The cast gives null for a pet of another kind as well as for no pet, and both end as no part
    // found.
    const auto* hamster = dynamic_cast<const Hamster*>(ValueOf(_sharedPet));
    const HamsterCage* cage = hamster ? hamster->CurrentHamsterCage() : nullptr;
    if (!cage) return nullptr;
    try {
        return cage->GetItemByType(_itemType.Value());
    } catch (const std::out_of_range&) {
        // A kind from a broken tree: no part, and the frame goes on.
        return nullptr;
    }
}

void SearchHamsterCageItem::OnStart() {
    NavMovement::OnStart();
    _currentItem = FindPart();
    const HamsterCageItem* part = _currentItem.Get();
    const Pet* pet = ValueOf(_sharedPet);
    if (part && pet) SetDestination(part->GetDestinationPoint(*pet));
}

engine::TaskStatus SearchHamsterCageItem::OnUpdate() {
    HamsterCageItem* part = _currentItem.Get();
    if (!part) return engine::TaskStatus::Failure;
    if (!HasArrived()) return engine::TaskStatus::Running;
    // Asked on arrival and not at the start, so a part that became unavailable during the walk is
    // still refused.
    if (!part->CanUse()) return engine::TaskStatus::Failure;
    _targetTransform.SetValue(&part->GetTransform());
    _itemFound.SetValue(part);
    return engine::TaskStatus::Success;
}

}  // namespace game
