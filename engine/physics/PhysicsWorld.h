#pragma once

#include "engine/physics/PhysicsTypes.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine::physics {

// The physics service below the scene: bodies, joints, a layer matrix, fixed steps with buffered
// trigger and collision events, ray casts and overlap queries. It knows nothing of scene objects;
// owners hold BodyIds and find themselves again through the user value.
//
// Every call taking a null id is a quiet no-op and every getter returns a neutral value (zero,
// identity, false). An id of a destroyed (or never made) body or joint is its holder's fault: it
// asserts in debug builds and is the same quiet no-op in release. IsValid never asserts.
//
// A trigger reports every body whose shape really overlaps its own (touching counts): static,
// kinematic and dynamic bodies and other triggers alike, never itself, never a body of its own
// group. Contacts need a dynamic body on one side. Two triangle meshes never touch.
//
// Touch is sampled once per step. What changed since the previous step is reported in that step's
// events, and nothing else:
// - A body that is disabled or destroyed while it touches a trigger or another body gets a
//   TriggerExit / CollisionExit for each such pair in the next step's events, with its own id (and
//   user value) still in them; so every enter is matched by exactly one exit.
// - A body that is enabled again (or is made) while it overlaps a trigger gets a TriggerEnter in
//   the next step, as for any new overlap.
// - A body disabled and enabled again between two steps was never missing: nothing is reported.
// - The same holds for changes of layer, layer matrix, trigger flag, group and detect-collisions.
// Destroying the world reports nothing.
class PhysicsWorld {
public:
    explicit PhysicsWorld(const WorldDef& def = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- Bodies -------------------------------------------------------------------------------
    // A mesh shape forces the body static.
    BodyId CreateBody(const BodyDef& def);
    // Also destroys the body's joints. The body's pairs exit in the next step's events.
    void DestroyBody(BodyId id);
    bool IsValid(BodyId id) const;
    size_t BodyCount() const;

    // Teleports the body: no velocity is carried, nothing is swept on the way.
    void SetPose(BodyId id, Vector3 position, Quaternion rotation);
    // Kinematic bodies: arrive at the pose at the end of the next step, pushing dynamic bodies with
    // the velocity that takes. Others: the same as SetPose.
    void MovePose(BodyId id, Vector3 position, Quaternion rotation);
    Vector3 Position(BodyId id) const;
    Quaternion Rotation(BodyId id) const;

    void SetScale(BodyId id, Vector3 scale);
    Vector3 Scale(BodyId id) const;
    // Replaces the shape (a mesh only on a static body).
    void SetShape(BodyId id, const Shape& shape);
    Shape GetShape(BodyId id) const;

    void SetBodyType(BodyId id, BodyType type);
    BodyType GetBodyType(BodyId id) const;
    void SetLayer(BodyId id, int layer);  // 0..31
    int Layer(BodyId id) const;
    void SetTrigger(BodyId id, bool isTrigger);
    bool IsTrigger(BodyId id) const;
    void SetEnabled(BodyId id, bool enabled);
    bool IsEnabled(BodyId id) const;
    void SetUserValue(BodyId id, uint64_t value);
    uint64_t UserValue(BodyId id) const;
    void SetGroup(BodyId id, uint32_t group);
    uint32_t Group(BodyId id) const;
    void SetDetectCollisions(BodyId id, bool detect);
    bool DetectCollisions(BodyId id) const;
    // A kinematic character goes where it is moved, then, before each step, falls by the gravity
    // (with useGravity) and is pushed out of the solid static bodies its layer meets; whatever
    // holds it up stops its fall. A fall covers at most its shape's smallest half-size a step, so
    // it does not pass through a floor. Other bodies ignore the flag.
    void SetCharacter(BodyId id, bool character);
    bool IsCharacter(BodyId id) const;

    // --- Rigid bodies (dynamic; the values are kept while a body is kinematic or static) --------
    void SetMass(BodyId id, float kg);
    float Mass(BodyId id) const;
    void SetUseGravity(BodyId id, bool use);
    bool UseGravity(BodyId id) const;
    void SetDrag(BodyId id, float perSecond);
    float Drag(BodyId id) const;
    void SetAngularDrag(BodyId id, float perSecond);
    float AngularDrag(BodyId id) const;
    // Dynamic bodies only; a kinematic body's velocity comes from how it was moved in the last step
    // (zero for a kinematic trigger, which the simulation never sees).
    void SetLinearVelocity(BodyId id, Vector3 metresPerSecond);
    Vector3 LinearVelocity(BodyId id) const;
    void SetAngularVelocity(BodyId id, Vector3 radiansPerSecond);
    Vector3 AngularVelocity(BodyId id) const;
    // Dynamic bodies only, at the centre of mass (the shape's centre); wakes the body.
    void AddForce(BodyId id, Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(BodyId id, Vector3 torque, ForceMode mode = ForceMode::Force);
    bool IsSleeping(BodyId id) const;

    // --- Joints --------------------------------------------------------------------------------
    // Null when bodyA is invalid, or bodyB is given but invalid, or they are the same body.
    // A joint rests while one of its bodies is disabled.
    JointId CreateFixedJoint(const FixedJointDef& def);
    void DestroyJoint(JointId id);
    bool IsValid(JointId id) const;

    // --- World ---------------------------------------------------------------------------------
    // Whether bodies on layers a and b touch and trigger each other (both ways). All pairs do at first.
    void SetLayerCollision(int a, int b, bool collide);
    bool LayerCollision(int a, int b) const;
    void SetGravity(Vector3 gravity);
    Vector3 Gravity() const;

    // One fixed step of dt seconds, then this step's events.
    void Step(float dt);
    // The events of the last step: trigger exits, trigger enters, collision exits, collision enters,
    // each in id order. Valid until the next Step.
    std::span<const PhysicsEvent> Events() const;

    // --- Queries (see the state after the last Step and every change since) ---------------------
    // The nearest hit within maxDistance (metres) on the layers in layerMask. A body the ray starts
    // inside is not hit; disabled bodies and bodies that detect no collisions are never hit.
    std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = MAX_RAY_DISTANCE,
                                      uint32_t layerMask = ALL_LAYERS, bool includeTriggers = true) const;
    // Every body hit (once each, at its nearest point), nearest first.
    std::vector<RayHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = MAX_RAY_DISTANCE,
                                       uint32_t layerMask = ALL_LAYERS, bool includeTriggers = true) const;
    // Bodies whose shape overlaps the volume (touching counts), in id order.
    std::vector<BodyId> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = Quaternion::Identity(),
                                   uint32_t layerMask = ALL_LAYERS, bool includeTriggers = true) const;
    std::vector<BodyId> OverlapSphere(Vector3 center, float radius, uint32_t layerMask = ALL_LAYERS,
                                      bool includeTriggers = true) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine::physics
