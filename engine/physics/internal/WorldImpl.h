#pragma once

// The inside of PhysicsWorld: the one place that knows Bullet. Included only by the physics
// module's own sources.

#include "engine/core/SlotMap.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/DynamicsWorld.h"
#include "engine/physics/internal/Geometry.h"
#include "engine/physics/internal/UniformGrid.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace engine::physics {
namespace internal {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// Contacts closer than this (metres, negative is penetration) count as touching.
inline constexpr float CONTACT_REPORT_DISTANCE = 0.01f;
// Bullet's exact tests report points a hair apart as touching.
inline constexpr float OVERLAP_TOLERANCE = 1e-4f;
inline constexpr float MIN_EXTENT = 1e-4f;

// The shape as built, in the body's frame and already scaled. Bullet's body sits at `offset`
// (the shape's centre, which is also the centre of mass); the owner's pose sits at the origin.
struct LocalShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 offset;
    Vector3 halfExtents;  // box; for a mesh, its local bounds' half size
    Vector3 boundsCenter; // mesh: its local bounds' centre
    float radius = 0.0f;
    float halfLength = 0.0f;
    int axis = 1;  // capsule: 0 x, 1 y, 2 z
};

struct Body {
    Shape shape;
    BodyType type = BodyType::Static;
    Vector3 position;      // the owner's pose; read from Bullet instead while dynamic
    Quaternion rotation;
    Vector3 scale = Vector3::One();
    int layer = 0;
    bool trigger = false;
    bool enabled = true;
    bool detect = true;
    bool useGravity = true;
    bool character = false;
    float fallSpeed = 0.0f;  // a character's, along the gravity
    uint64_t user = 0;
    uint32_t group = 0;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;

    LocalShape local;
    // Declared in the order they depend on each other, so they also die in a safe order.
    std::vector<float> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::unique_ptr<btCollisionShape> collisionShape;
    std::unique_ptr<btRigidBody> rigid;
    // In the Bullet world: every enabled body but static and kinematic triggers, which only our trigger
    // pass and queries need (and so stay out of Bullet's broadphase), unless a joint holds them.
    bool inWorld = false;

    Vector3 preStepVelocity;
    std::vector<uint32_t> joints;  // slots of the joints holding this body
};

struct Joint {
    BodyId a;
    BodyId b;  // null: the world
    Vector3 anchor;
    Vector3 connectedAnchor;
    Quaternion relativeRotation;  // a's rotation in b's frame (in the world's, for a null b)
    bool collideConnected = false;
    std::unique_ptr<btFixedConstraint> constraint;  // set while it is in the Bullet world
};

// A body as the trigger pass sees it this step.
struct TriggerPart {
    WorldShape shape;
    BodyId id;
    uint64_t user = 0;
    uint32_t layerBit = 0;
    uint32_t layerMask = 0;
    uint32_t group = 0;
    bool trigger = false;
};

struct TriggerPair {
    BodyId a;
    BodyId b;
    uint64_t userA = 0;
    uint64_t userB = 0;
};

struct ContactPair {
    BodyId a;
    BodyId b;
    uint64_t userA = 0;
    uint64_t userB = 0;
    Vector3 point;
    Vector3 normal;
    Vector3 relativeVelocity;
};

// Id order: by slot, then generation (two ids of one slot differ when the slot was reused).
template <class Pair>
bool PairLess(const Pair& l, const Pair& r) {
    return l.a != r.a ? l.a < r.a : l.b < r.b;
}

}  // namespace internal

struct PhysicsWorld::Impl {
    // Bullet asks this whether two bodies may make contact: the layer matrix and the rest of our rules.
    struct ContactFilter : btOverlapFilterCallback {
        const Impl* world = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
    };

    explicit Impl(const WorldDef& def);
    ~Impl();

    // Declared first so that it outlives the pair cache that points at it.
    ContactFilter filter;
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<internal::DynamicsWorld> world;

    SlotMap<internal::Body, BodyTag> bodies;  // Bullet's user index of a body is its slot
    SlotMap<internal::Joint, JointTag> joints;
    std::vector<uint32_t> triggerSlots;  // every live trigger, enabled or not, in slot order

    std::array<uint32_t, LAYER_COUNT> layerMatrix{};
    uint32_t dirtyLayers = 0;
    Vector3 gravity;
    float dampingStep = 1.0f / 60.0f;  // the step the bodies' Bullet damping was worked out for
    mutable bool queryBoundsStale = false;
    mutable int addedSinceTreeBuilt = 0;  // bodies put into the broadphase since its trees were last rebuilt

    std::vector<PhysicsEvent> events;
    std::vector<PhysicsEvent> enterScratch;
    std::vector<internal::TriggerPair> triggerPairs;
    std::vector<internal::TriggerPair> nextTriggerPairs;
    std::vector<internal::ContactPair> contactPairs;
    std::vector<internal::ContactPair> nextContactPairs;
    internal::UniformGrid grid;
    std::vector<internal::Aabb> gridBoxes;
    std::vector<uint32_t> gridItems;
    std::vector<internal::TriggerPart> parts;  // this step's trigger pass: triggers first, in slot order
    std::vector<internal::Aabb> partBounds;
    std::vector<float> widths;

    // --- bodies (PhysicsWorld.cpp)
    // The body or joint behind a caller's id. A stale id is the caller's mistake: it asserts in
    // debug builds and reads as null (a quiet no-op) in release.
    internal::Body* Find(BodyId id);
    const internal::Body* Find(BodyId id) const;
    BodyId IdOf(uint32_t slot) const { return bodies.IdAt(slot); }
    static uint32_t SlotOf(const btCollisionObject* object) { return static_cast<uint32_t>(object->getUserIndex()); }
    BodyId Create(const BodyDef& def);
    void Destroy(BodyId id);
    void BuildShape(internal::Body& body);
    void ConfigureRigid(internal::Body& body);
    void ApplyGravity(internal::Body& body);
    void ApplyDamping(internal::Body& body);
    btTransform BulletTransform(const internal::Body& body, Vector3 position, Quaternion rotation) const;
    Vector3 PositionOf(const internal::Body& body) const;
    Quaternion RotationOf(const internal::Body& body) const;
    void AddTriggerSlot(uint32_t slot);
    bool NeedsBullet(const internal::Body& body) const;
    // Puts the body into the Bullet world or takes it out, as NeedsBullet says.
    void SyncBullet(internal::Body& body);
    void RemoveFromBullet(internal::Body& body);
    // Takes the body out of Bullet, lets `change` alter it, and puts it back rebuilt.
    template <class Change>
    void Rebuild(internal::Body& body, Change&& change);
    void RefreshPairs(internal::Body& body);
    bool ShouldCollide(uint32_t slotA, uint32_t slotB) const;

    // --- joints (PhysicsWorld.cpp)
    internal::Joint* Find(JointId id);
    void AttachJoints(internal::Body& body);
    void DetachJoints(internal::Body& body);
    void BuildJoint(internal::Joint& joint);
    void DropJoint(internal::Joint& joint);
    void DestroyJoint(JointId id);

    // --- characters (internal/CharacterMove.cpp)
    void MoveCharacters(float dt);
    void MoveCharacter(internal::Body& body, float dt);
    // Moves the character out of what it stands in; true when something held it up.
    bool Depenetrate(internal::Body& body, Vector3& position);
    bool Blocks(const internal::Body& character, const internal::Body& solid) const;
    std::optional<Vector3> PushOut(internal::Body& character, const internal::Body& solid) const;
    void PlaceCharacter(internal::Body& body, Vector3 position);
    // The static bodies' bounds in a grid of their own, rebuilt only when a static body is made,
    // moved, reshaped or destroyed: characters look there instead of in Bullet's tree, which is
    // crowded with the characters themselves.
    void RefreshSolids();
    internal::UniformGrid solidGrid;
    std::vector<internal::Aabb> solidBoxes;
    std::vector<uint32_t> solidSlots;
    bool solidsStale = true;
    std::vector<uint32_t> blockers;

    // --- stepping and events (internal/WorldStep.cpp)
    void Step(float dt);
    void FlushDirtyLayers();
    void UpdateDampingStep(float dt);
    void CollectTriggers();
    void FindTriggerPairs(uint32_t reach, bool triggersMeet);
    void CollectContacts();
    bool TakesPart(const internal::Body& body) const { return body.enabled && body.detect; }
    internal::WorldShape WorldShapeOf(const internal::Body& body) const;
    bool BulletOverlap(btCollisionObject* a, btCollisionObject* b) const;

    // --- queries (internal/WorldQueries.cpp)
    void RefreshQueryBounds() const;
    bool Visible(const internal::Body& body, uint32_t layerMask, bool includeTriggers) const;
    std::optional<RayHit> RayTestBody(uint32_t slot, Vector3 origin, Vector3 direction, float maxDistance) const;
    void Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask, bool includeTriggers,
                 bool all, std::vector<RayHit>& hits) const;
    std::vector<BodyId> Overlap(const internal::WorldShape& query, btCollisionShape& bulletQuery,
                                const btTransform& queryTransform, uint32_t layerMask, bool includeTriggers) const;
};

template <class Change>
void PhysicsWorld::Impl::Rebuild(internal::Body& body, Change&& change) {
    RemoveFromBullet(body);
    change();
    solidsStale = true;
    ConfigureRigid(body);
    SyncBullet(body);
}

}  // namespace engine::physics
