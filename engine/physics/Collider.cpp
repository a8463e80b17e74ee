/*
 * Passes a collider's lifecycle and its changes on to the physics service, and skips the call when
 * there is none. Disabling only detaches the collider, while destroying removes it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsGroupOwner.h"
#include "engine/physics/PhysicsService.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::SetIsTrigger(bool isTrigger) {
    // Stored even without a service, so the flag is already right when a body is made later.
    _isTrigger = isTrigger;
    if (PhysicsService* service = _physics.Get()) {
        service->World().SetTrigger(_body, isTrigger);
        // The rigid body may now simulate another of its colliders.
        service->RefreshBodies(Owner());
    }
}

Rigidbody* Collider::AttachedRigidbody() const {
    const GameObject* owner = FindGroupOwner(Owner());
    Rigidbody* body = owner ? owner->GetComponent<Rigidbody>() : nullptr;
    // A rigid body that does not hold its group counts as none, so callers see the collider as
    // static.
    return body && body->HoldsGroup() ? body : nullptr;
}

void Collider::OnEnable() {
    if (PhysicsService* service = _physics.Get()) service->AttachCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsService* service = _physics.Get()) service->DetachCollider(*this);
}

void Collider::OnDestroy() {
    if (PhysicsService* service = _physics.Get()) service->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    if (PhysicsService* service = _physics.Get()) service->RebuildShape(*this);
}

BW_REGISTER_TYPE(Collider)

}  // namespace engine
