#pragma once

#include "engine/core/Id.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

namespace engine::physics {

// Bodies and joints as the world hands them out (see Id for the null rule).
using BodyId = Id<struct BodyTag>;
using JointId = Id<struct JointTag>;

inline constexpr int LAYER_COUNT = 32;
inline constexpr uint32_t ALL_LAYERS = 0xffffffffu;
// Rays longer than this are cut to it (100 km; the game's scenes are a few hundred metres).
inline constexpr float MAX_RAY_DISTANCE = 1.0e5f;

constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < LAYER_COUNT ? 1u << layer : 0u; }

// Static: never moves by itself, moved only by SetPose. Kinematic: moved by SetPose or
// MovePose and pushes dynamic bodies out of its way. Dynamic: simulated (mass, gravity, forces).
enum class BodyType : uint8_t { Static, Kinematic, Dynamic };

// As a rigid body reads them: Force (newtons, over the next step), Impulse (newton-seconds, now),
// Acceleration (m/s^2 over the next step, mass ignored), VelocityChange (m/s, now, mass ignored).
enum class ForceMode : uint8_t { Force, Impulse, Acceleration, VelocityChange };

enum class Axis : uint8_t { X, Y, Z };

// Shapes in the body's local frame, before its scale. A box's size and a capsule's height are full
// lengths. Scale follows the usual collider rules: a box scales per axis; a sphere's radius by the
// largest scale component; a capsule's height by its axis component and its radius by the larger
// of the other two; a mesh's vertices per axis. Centres scale with the body.
struct BoxShape {
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};
};

struct SphereShape {
    Vector3 center;
    float radius = 0.5f;
};

struct CapsuleShape {
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;  // end to end, both caps included; never less than twice the radius
    Axis axis = Axis::Y;
};

// A triangle mesh for static bodies only (rooms, terrain): three indices per triangle. Both faces
// of a triangle are solid to rays and overlaps; a mesh has no inside.
struct MeshShape {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
};

using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

// Everything a body starts with. Values out of range are clamped with a warning where the body
// is created; dynamic-only fields are kept but unused while the body is static or kinematic.
struct BodyDef {
    Shape shape = BoxShape{};
    BodyType type = BodyType::Static;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
    int layer = 0;                // 0..31
    bool isTrigger = false;       // reports overlaps, takes part in no contact
    bool enabled = true;          // a disabled body takes part in nothing
    uint64_t userValue = 0;       // the owner's own value, handed back in events and hits
    uint32_t group = 0;           // bodies sharing a non-zero group never touch or trigger each other
    float mass = 1.0f;            // kg, dynamic only
    bool useGravity = true;
    bool detectCollisions = true; // off: no contacts, no trigger reports, not seen by queries
    bool character = false;       // kinematic only: kept out of solid static bodies, falls onto them with gravity
    float drag = 0.0f;            // 1/s: velocity is divided by (1 + drag * dt) every step
    float angularDrag = 0.05f;    // 1/s, the same for the angular velocity
    float friction = 0.6f;
    float restitution = 0.0f;     // 0 stops dead, 1 bounces back fully
    Vector3 linearVelocity;       // m/s
    Vector3 angularVelocity;      // rad/s
};

// A weld between two bodies, or a body and the world (bodyB null). Both anchors are in their
// body's local frame (the world's frame for a null bodyB) and must meet; the rotation between the
// two is kept as it was when the joint was made.
struct FixedJointDef {
    BodyId bodyA;
    BodyId bodyB;
    Vector3 anchor;             // on bodyA, local
    Vector3 connectedAnchor;    // on bodyB, local; world position when bodyB is null
    bool autoConnectedAnchor = false;  // on: connectedAnchor is taken from where the anchor is now
    bool collideConnected = false;     // may the two bodies still touch each other
};

enum class PhysicsEventType : uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

// One change of touch during a step. For triggers `a` is the trigger and `b` the other body (for two
// triggers, `a` is the lower id). For collisions the pair is ordered by id. An exit may name a body
// that is gone already: that is the owner's cue to clean up. User values are those the bodies had.
struct PhysicsEvent {
    PhysicsEventType type = PhysicsEventType::TriggerEnter;
    BodyId a;
    BodyId b;
    uint64_t userA = 0;
    uint64_t userB = 0;
    Vector3 point;             // collisions: a contact point (world); at exit the last one seen
    Vector3 normal;            // collisions: from b towards a
    Vector3 relativeVelocity;  // collisions: velocity of a minus velocity of b, before the step, m/s
};

// A ray's hit on a body as the world sees it; game code reads RaycastHit (Physics.h), which names
// the collider behind the body.
struct RayHit {
    BodyId body;
    uint64_t userValue = 0;
    Vector3 point;     // world
    Vector3 normal;    // world, unit, facing the ray
    float distance = 0.0f;
};

struct WorldDef {
    Vector3 gravity{0.0f, -9.81f, 0.0f};  // m/s^2
};

}  // namespace engine::physics
