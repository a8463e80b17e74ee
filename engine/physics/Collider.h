#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/runtime/CachedService.h"

#include <cstdint>
#include <vector>

namespace engine {

class PhysicsService;

class Rigidbody;

// The base of every collider: a shape on its object's layer with a body in the physics world that
// lives with the component (made when first enabled, switched off and on with it, destroyed with
// it). The object's transform places the body; a rigid body on the object simulates it instead.
// Trigger and collision hooks go to the components of the objects the colliders are on.
class Collider : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // The rigid body this collider moves with (on its object or above it), or null.
    Rigidbody* AttachedRigidbody() const;
    // The body in the physics world; null until the collider is first enabled.
    physics::BodyId Body() const { return _body; }

    // The shape in the object's frame, before the transform's scale.
    virtual physics::Shape LocalShape() const = 0;
    // False while there is nothing to build a body from (a mesh that failed to load).
    virtual bool HasShape() const { return true; }
    // False for shapes the simulation cannot move (triangle meshes).
    virtual bool CanBeDynamic() const { return true; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<Collider>& t) { t.Field("_isTrigger", &Collider::_isTrigger); }

protected:
    // Subclasses call this after a shape value changed, to rebuild the body's shape.
    void ShapeChanged();

private:
    friend class PhysicsService;

    bool _isTrigger = false;
    physics::BodyId _body;
    // What was last pushed into the world, to find the colliders whose object moved.
    Vector3 _syncedPosition;
    Quaternion _syncedRotation;
    Vector3 _syncedScale;
    int _syncedLayer = 0;
    const Transform* _syncedParent = nullptr;
    bool _drivesRigidbody = false;  // simulated: its pose is written back to the transform
    int _serviceSlot = -1;          // index in the service's list of enabled colliders
    Collider* _nextOnTransform = nullptr;  // the service's next enabled collider on the same transform
    // The pairs this collider is in, each also listed on its other side, with the event that
    // began it: ending a collider's touches visits its own handful and nothing else.
    struct Touch {
        uint64_t other = 0;  // the other body
        bool trigger = false;
        physics::PhysicsEvent enter;
    };
    std::vector<Touch> _touches;

    CachedService<PhysicsService> _physics;
};

}  // namespace engine
