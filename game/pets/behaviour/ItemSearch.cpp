/*
 * Sends a pet to one item after another until it stands at one it can use. OnStart fills a list of
 * candidates from the registry and heads for the nearest; OnUpdate then watches the current item
 * and the walk, and moves on to the next nearest when the item is lost. The list only shrinks
 * during a run, and an empty list ends the task in failure.
 */
#include "game/pets/behaviour/ItemSearch.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "game/pets/Pet.h"
#include "game/pets/behaviour/NearestItem.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"

#include <algorithm>

namespace game {

void ItemSearch::Describe(engine::TypeBuilder<ItemSearch>& t) {
    t.Base<engine::NavMovement>()
        .Field("sharedPet", &ItemSearch::_sharedPet)
        .Field("waypointPauseDuration", &ItemSearch::_waypointPauseDuration)
        .Field("itemController", &ItemSearch::_itemController)
        .Field("itemFound", &ItemSearch::_itemFound)
        .Field("targetTransform", &ItemSearch::_targetTransform)
        .Field("targetItemDataList", &ItemSearch::_targetItemDataList)
        .Field("maximalDuration", &ItemSearch::_maximalDuration);
}

void ItemSearch::OnStart() {
    NavMovement::OnStart();
    _itemsFound.clear();
    _currentItem = nullptr;
    _itemReachedTime = -1.0;
    _currentDuration = 0.0f;
    if (const ItemController* registry = ValueOf(_itemController)) {
        const std::vector<ItemData*>& kinds = _targetItemDataList.Value();
        // A vector of pointers does not convert to a vector of pointers to const, so the pointers
        // are copied into the type Candidates takes.
        const std::vector<const ItemData*> wanted(kinds.begin(), kinds.end());
        for (Item* item : Candidates(*registry, wanted)) _itemsFound.emplace_back(item);
    }
    // With no candidate left the agent is told to stay where it stands, and the first update fails
    // on the empty list.
    if (!HeadForNearest()) SetDestination(GetTransform().Position());
}

bool ItemSearch::ChooseNearest() {
    Item* nearest = NearestItem(_itemsFound, GetTransform().Position(), true);
    _currentItem = nearest;
    if (!nearest) return false;
    const Pet* pet = ValueOf(_sharedPet);
    ResetTo(_arriveDistance, nearest->GetUseDistance(pet ? pet->CurrentScale() : 1.0f));
    return true;
}

bool ItemSearch::SendDestination() {
    const Item* item = _currentItem.Get();
    const Pet* pet = ValueOf(_sharedPet);
    const bool isPuppy = pet && pet->IsPuppy();
    return item && SetDestination(item->GetDestinationPoint(isPuppy));
}

bool ItemSearch::HeadForNearest() {
    // An agent that refuses a destination has nowhere to go, which would read as arrived.
    while (ChooseNearest()) {
        if (SendDestination()) return true;
        // Without this removal the loop would choose the same item again and never end.
        std::erase(_itemsFound, _currentItem);
    }
    return false;
}

bool ItemSearch::MoveOn() {
    std::erase(_itemsFound, _currentItem);
    _itemReachedTime = -1.0;
    return HeadForNearest();
}

engine::TaskStatus ItemSearch::OnUpdate() {
    if (_itemsFound.empty()) return engine::TaskStatus::Failure;
    _currentDuration += DeltaTime();
    // The clock is set to zero only in OnStart, so the limit covers the whole search and not each
    // item.
    if (_currentDuration > _maximalDuration.Value()) return engine::TaskStatus::Failure;
    const Item* item = _currentItem.Get();
    // Taken by another pet, put in the inventory, or gone since it was chosen.
    if (!item || !item->Owner().ActiveInHierarchy() || !item->CanUse()) {
        if (!MoveOn()) return engine::TaskStatus::Failure;
    }
    if (!HasArrived()) return engine::TaskStatus::Running;
    // Read again because MoveOn may have changed the current item above.
    item = _currentItem.Get();
    if (item && item->CanUse()) {
        _targetTransform.SetValue(&item->GetTransform());
        _itemFound.SetValue(_currentItem);
        return engine::TaskStatus::Success;
    }
    // A negative stamp means the wait has not begun; MoveOn sets it back for the next item.
    if (_itemReachedTime < 0.0) _itemReachedTime = Now();
    if (Now() - _itemReachedTime >= _waypointPauseDuration.Value() && !MoveOn()) return engine::TaskStatus::Failure;
    return engine::TaskStatus::Running;
}

}  // namespace game
