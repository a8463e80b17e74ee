/*
 * Records which outside objects touch the item being placed, from trigger and collision events
 * alike. Additions and removals go through one pair of methods, which keep _hasCollision equal to
 * whether the list has entries.
 */
#include "game/world/placement/ItemPlacement.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/world/items/Item.h"

#include <algorithm>

namespace game {

void ItemPlacement::AddCollision(engine::GameObject& other) {
    if (IsPartOfItem(other)) return;
    // Repeated enters are stored as repeats: an object touching with two colliders has two
    // entries, and each exit removes one, so the flag holds until the last is gone.
    _collisions.emplace_back(&other);
    _hasCollision = true;
}

void ItemPlacement::RemoveCollision(const engine::GameObject& other) {
    const auto found = std::find_if(_collisions.begin(), _collisions.end(),
                                    [&other](const engine::Ref<engine::GameObject>& seen) { return seen == &other; });
    // Objects filtered out on entry also send exits; they are not found and change nothing.
    if (found == _collisions.end()) return;
    _collisions.erase(found);
    _hasCollision = !_collisions.empty();
}

void ItemPlacement::ClearCollisions() {
    _collisions.clear();
    _hasCollision = false;
}

bool ItemPlacement::IsPartOfItem(const engine::GameObject& other) const {
    const Item* item = Owner().GetComponentInParent<Item>();
    // With no Item at or above the owner, nothing is filtered.
    return item && other.GetTransform().IsChildOf(item->GetTransform());
}

void ItemPlacement::OnTriggerEnter(engine::Collider& other) { AddCollision(other.Owner()); }

void ItemPlacement::OnTriggerExit(engine::Collider& other) { RemoveCollision(other.Owner()); }

void ItemPlacement::OnCollisionEnter(const engine::Collision& collision) { AddCollision(*collision.gameObject); }

void ItemPlacement::OnCollisionExit(const engine::Collision& collision) { RemoveCollision(*collision.gameObject); }

}  // namespace game
