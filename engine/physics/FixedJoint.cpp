/*
 * Keeps a weld in the physics world in step with the component. Enabling registers the joint with
 * the service, and TryConnect makes the weld once the bodies it needs are valid. A setting changed
 * while enabled drops the weld and registers it again, because the values are handed to the world
 * only when the joint is created.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/physics/PhysicsService.h"

namespace engine {

void FixedJoint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    Reconnect();
}

void FixedJoint::SetAnchor(Vector3 anchor) {
    _anchor = anchor;
    Reconnect();
}

void FixedJoint::SetConnectedAnchor(Vector3 anchor) {
    _connectedAnchor = anchor;
    Reconnect();
}

void FixedJoint::SetAutoConfigureConnectedAnchor(bool automatic) {
    _autoConfigureConnectedAnchor = automatic;
    Reconnect();
}

bool FixedJoint::IsConnected() const {
    const PhysicsService* service = _physics.Get();
    return service && service->World().IsValid(_joint);
}

void FixedJoint::OnEnable() { Connect(); }

void FixedJoint::OnDisable() { Disconnect(); }

void FixedJoint::Connect() {
    // Tests the handle rather than the pointer: a reference that is set but finds no body yet
    // still means waiting, not a weld to the world.
    _wantsConnected = !_connectedBody.GetHandle().IsNull();
    _made = false;
    if (PhysicsService* service = _physics.Get()) service->AddJoint(*this);
}

void FixedJoint::Disconnect() {
    if (PhysicsService* service = _physics.Get()) {
        // The world drops a joint with either of its bodies, so ours may be gone already.
        if (service->World().IsValid(_joint)) service->World().DestroyJoint(_joint);
        // Runs whether or not a weld was made, since a joint still waiting for its bodies was
        // registered too.
        service->RemoveJoint(*this);
    }
    _joint = {};
}

void FixedJoint::Reconnect() {
    // While disabled only the stored value changes; OnEnable connects with it later.
    if (!IsActiveAndEnabled()) return;
    Disconnect();
    Connect();
}

bool FixedJoint::TryConnect(physics::PhysicsWorld& world) {
    // The flag stays set after the world drops the joint, so a weld lost with one of its bodies is
    // not made again until Connect clears it.
    if (_made) return true;
    const Rigidbody* own = GetComponent<Rigidbody>();
    const physics::BodyId bodyA = own ? own->Body() : physics::BodyId{};
    const Rigidbody* other = _connectedBody.Get();
    const physics::BodyId bodyB = other ? other->Body() : physics::BodyId{};
    // The object's own body is needed in each case, the other one only when it was named.
    if (!world.IsValid(bodyA) || (_wantsConnected && !world.IsValid(bodyB))) return false;

    physics::FixedJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.anchor = _anchor;
    def.connectedAnchor = _connectedAnchor;
    def.autoConnectedAnchor = _autoConfigureConnectedAnchor;
    _joint = world.CreateFixedJoint(def);
    _made = true;
    return true;
}

BW_REGISTER_TYPE(FixedJoint)

}  // namespace engine
