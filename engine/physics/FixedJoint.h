#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/CachedService.h"

namespace engine {

class PhysicsService;

namespace physics {
class PhysicsWorld;
}

// Welds its object's rigid body to another one (or to the world when none is connected) while the
// component is enabled. Anchors are in each body's own frame (the connected anchor in the world's
// when welded to the world); with auto-configure on, the connected anchor is wherever the anchor is
// when the weld is made. The weld waits until both bodies exist, and ends for good when one goes.
class FixedJoint : public Component {
public:
    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 Anchor() const { return _anchor; }
    void SetAnchor(Vector3 anchor);
    Vector3 ConnectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vector3 anchor);
    bool AutoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    // True while the weld holds in the world.
    bool IsConnected() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<FixedJoint>& t) {
        t.Field("_connectedBody", &FixedJoint::_connectedBody)
            .Field("_anchor", &FixedJoint::_anchor)
            .Field("_connectedAnchor", &FixedJoint::_connectedAnchor)
            .Field("_autoConfigureConnectedAnchor", &FixedJoint::_autoConfigureConnectedAnchor);
    }

private:
    friend class PhysicsService;

    // Makes the weld once both bodies are there; true when it is made (or was before).
    bool TryConnect(physics::PhysicsWorld& world);
    // Asks the service to weld as soon as both bodies are there.
    void Connect();
    void Disconnect();
    // Drops the weld and waits to make it again with the current values.
    void Reconnect();

    Ref<Rigidbody> _connectedBody;
    Vector3 _anchor;
    Vector3 _connectedAnchor;
    bool _autoConfigureConnectedAnchor = true;
    bool _wantsConnected = false;  // names a body, so a missing one means waiting, not the world
    physics::JointId _joint;
    bool _made = false;

    CachedService<PhysicsService> _physics;
};

}  // namespace engine
