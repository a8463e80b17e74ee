/*
 * Marks a component as the holder of a physics group and has the service work out the bodies below
 * again when that changes, while the search up the parents tells which holder a collider falls
 * under.
 */
#include "engine/physics/PhysicsGroupOwner.h"

#include "engine/object/Component.h"
#include "engine/physics/PhysicsService.h"

namespace engine {

void PhysicsGroupOwner::ClaimGroup(GameObject& object) {
    // Set before the refresh, because RefreshBodies reads it back through FindGroupOwner.
    _holdsGroup = true;
    if (PhysicsService* service = _physics.Get()) service->RefreshBodies(object);
}

void PhysicsGroupOwner::ReleaseGroup(GameObject& object) {
    _holdsGroup = false;
    // The object's colliders go with it: nothing to work out again.
    if (object.IsBeingDestroyed()) return;
    if (PhysicsService* service = _physics.Get()) service->RefreshBodies(object);
}

GameObject* FindGroupOwner(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (const auto& component : t->Owner().Components()) {
            const auto* owner = dynamic_cast<const PhysicsGroupOwner*>(component.get());
            if (owner && owner->HoldsGroup()) return &t->Owner();
        }
    }
    return nullptr;
}

}  // namespace engine
