/*
 * Stores the body settings of one object and passes motion calls on to the physics world. A setter
 * writes its field and then runs Apply, which has the service refresh the owner's bodies.
 * Velocity, force and pose calls keep nothing here: each looks up the world and the primary
 * collider's body anew, so a changed set of colliders takes effect at the next call.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsService.h"

namespace engine {

physics::PhysicsWorld* Rigidbody::World() const {
    PhysicsService* service = _physics.Get();
    return service ? &service->World() : nullptr;
}

void Rigidbody::SetMass(float kg) {
    _mass = kg;
    Apply();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    Apply();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    Apply();
}

void Rigidbody::SetIsCharacter(bool isCharacter) {
    _isCharacter = isCharacter;
    Apply();
}

void Rigidbody::SetDetectCollisions(bool detect) {
    _detectCollisions = detect;
    Apply();
}

void Rigidbody::SetDrag(float perSecond) {
    _drag = perSecond;
    Apply();
}

void Rigidbody::SetAngularDrag(float perSecond) {
    _angularDrag = perSecond;
    Apply();
}

// Without the group the new value only stays in its field and no body is touched.
void Rigidbody::Apply() {
    if (!HoldsGroup()) return;
    if (PhysicsService* service = _physics.Get()) service->RefreshBodies(Owner());
}

Vector3 Rigidbody::Velocity() const {
    const auto* world = World();
    // A missing collider needs no check of its own: Body() is then the null id, for which the
    // world returns zero.
    return world ? world->LinearVelocity(Body()) : Vector3::Zero();
}

void Rigidbody::SetVelocity(Vector3 metresPerSecond) {
    if (auto* world = World()) world->SetLinearVelocity(Body(), metresPerSecond);
}

Vector3 Rigidbody::AngularVelocity() const {
    const auto* world = World();
    return world ? world->AngularVelocity(Body()) : Vector3::Zero();
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    if (auto* world = World()) world->SetAngularVelocity(Body(), radiansPerSecond);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (auto* world = World()) world->AddForce(Body(), force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (auto* world = World()) world->AddTorque(Body(), torque, mode);
}

void Rigidbody::MovePosition(Vector3 position) {
    // MovePose takes a whole pose, so the half that should not change is read back from the body.
    if (auto* world = World()) world->MovePose(Body(), position, world->Rotation(Body()));
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (auto* world = World()) world->MovePose(Body(), world->Position(Body()), rotation);
}

Vector3 Rigidbody::Position() const {
    const auto* world = World();
    // Without the IsValid test a null body would report the neutral zero position instead of the
    // transform's.
    return world && world->IsValid(Body()) ? world->Position(Body()) : GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
    const auto* world = World();
    return world && world->IsValid(Body()) ? world->Rotation(Body()) : GetTransform().Rotation();
}

bool Rigidbody::IsSleeping() const {
    const auto* world = World();
    return world && world->IsSleeping(Body());
}

Collider* Rigidbody::PrimaryCollider() const {
    Collider* firstTrigger = nullptr;
    for (const auto& component : Owner().Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (!collider || !collider->CanBeDynamic()) continue;
        if (!collider->IsTrigger()) return collider;
        // Only remembered, since a solid collider may still follow: trigger A then solid B gives
        // B, trigger A then trigger C gives A.
        if (!firstTrigger) firstTrigger = collider;
    }
    return firstTrigger;
}

physics::BodyId Rigidbody::Body() const {
    const Collider* primary = PrimaryCollider();
    return primary ? primary->Body() : physics::BodyId{};
}

}  // namespace engine
