/*
 * Picks an item by a plain scan of straight-line distances, height included; whether the item can
 * be used or reached is left to the caller.
 */
#include "game/pets/behaviour/NearestItem.h"

#include "engine/object/Transform.h"
#include "game/world/items/Item.h"

#include <algorithm>
#include <limits>

namespace game {

Item* NearestItem(std::vector<engine::Ref<Item>>& items, engine::Vector3 point, bool dropGone) {
    // This changes the caller's own list, so iterators into it may no longer hold after the call.
    if (dropGone) std::erase_if(items, [](const engine::Ref<Item>& item) { return !item; });
    Item* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const engine::Ref<Item>& entry : items) {
        Item* item = entry.Get();
        if (!item) continue;
        const float distance = engine::Vector3::Distance(item->GetTransform().Position(), point);
        if (distance < best) {
            best = distance;
            nearest = item;
        }
    }
    return nearest;
}

}  // namespace game
