/*
 * Keeps the pet going after one item of the wanted definition and uses it at each arrival.
 * OnUpdate fetches the registry's list anew, chooses again only when the current item is gone or
 * cannot be used, re-aims through Follow and then checks arrival. What was used and where the pet
 * was last sent are kept between updates and forgotten in OnStart.
 */
#include "game/pets/behaviour/SearchForPetItem.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "game/pets/Pet.h"
#include "game/pets/behaviour/NearestItem.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"

namespace game {
namespace {

// How far a chased item moves before the pet is sent after it again.
constexpr float RESEND_DISTANCE = 0.1f;

// A missing registry or definition gives an empty list, which OnUpdate takes as the end of the
// chase.
std::vector<Item*> ItemsOf(const SharedItemController& controller, const SharedItemData& itemData) {
    const ItemController* registry = ValueOf(controller);
    const ItemData* kind = itemData.Value();
    return registry && kind ? registry->GetPetItems(*kind) : std::vector<Item*>{};
}

}  // namespace

void SearchForPetItem::Describe(engine::TypeBuilder<SearchForPetItem>& t) {
    t.Base<engine::NavMovement>()
        .Field("sharedPet", &SearchForPetItem::_sharedPet)
        .Field("ItemController", &SearchForPetItem::_itemController)
        .Field("targetItemData", &SearchForPetItem::_targetItemData);
}

void SearchForPetItem::ChooseNearest(std::vector<Item*> items) {
    _candidates.assign(items.begin(), items.end());
    Item* nearest = NearestItem(_candidates, GetTransform().Position(), false);
    _currentItem = nearest;
    if (!nearest) return;
    const Pet* pet = ValueOf(_sharedPet);
    // The arrival distance depends on the chosen item and the pet's scale, so it is set anew with
    // each choice; this replaces a value bound in the tree.
    ResetTo(_arriveDistance, nearest->GetUseDistance(pet ? pet->CurrentScale() : 1.0f));
}

void SearchForPetItem::Follow(engine::Vector3 point) {
    // Measured from the last point sent, so slow drift adds up: an item moving 0.04 per update is
    // skipped at 0.04 and 0.08 and followed at 0.12.
    if (_hasSent && engine::Vector3::Distance(point, _lastSent) <= RESEND_DISTANCE) return;
    // A refused destination leaves the flag false, so the next update tries again even if the
    // point has not moved.
    _hasSent = SetDestination(point);
    _lastSent = point;
}

bool SearchForPetItem::HasLeft(const Item& item) const {
    const engine::Vector3 at = GetTransform().Position();
    const engine::Vector3 there = item.GetTransform().Position();
    // Both heights are zeroed, so an item that only bounces up and down does not count as left.
    return engine::Vector3::Distance({at.x, 0, at.z}, {there.x, 0, there.z}) > _arriveDistance.Value();
}

void SearchForPetItem::OnStart() {
    NavMovement::OnStart();
    _usedItem = nullptr;
    _hasSent = false;
    ChooseNearest(ItemsOf(_itemController, _targetItemData));
    const Item* item = _currentItem.Get();
    // With no item the pet is sent to where it already stands.
    Follow(item ? item->GetTransform().Position() : GetTransform().Position());
}

engine::TaskStatus SearchForPetItem::OnUpdate() {
    std::vector<Item*> items = ItemsOf(_itemController, _targetItemData);
    if (items.empty()) return engine::TaskStatus::Success;
    const Item* current = _currentItem.Get();
    if (!current || !current->CanUse()) ChooseNearest(std::move(items));
    Item* item = _currentItem.Get();
    Follow(item ? item->GetTransform().Position() : GetTransform().Position());
    Pet* pet = ValueOf(_sharedPet);
    if (!item || !pet || !HasArrived()) {
        // A new path to an item nudged along is no new arrival: only leaving it is.
        if (!item || HasLeft(*item)) _usedItem = nullptr;
        return engine::TaskStatus::Running;
    }
    // Holds back repeated use while the pet stays near; another item differs from the stored one
    // and is used on arrival.
    if (_usedItem != item) {
        _usedItem = item;
        item->Use(*pet);
    }
    return engine::TaskStatus::Running;
}

}  // namespace game
