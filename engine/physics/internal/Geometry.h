#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <optional>

// Exact tests between the convex primitives the game's triggers and queries use. The trigger
// path runs these itself rather than asking Bullet, which is where the time goes otherwise.
namespace engine::physics::internal {

enum class ShapeKind : uint8_t { Sphere, Capsule, Box, Mesh };

inline float Component(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

struct Aabb {
    Vector3 min;
    Vector3 max;
};

inline bool Overlaps(const Aabb& a, const Aabb& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// A primitive placed in the world. A sphere is a capsule with no length.
struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center;
    Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};  // box; a capsule's direction is axes[0]
    Vector3 halfExtents;    // box
    float radius = 0.0f;    // sphere, capsule
    float halfLength = 0.0f;  // capsule: half the distance between the caps' centres

    Vector3 SegmentStart() const { return center - axes[0] * halfLength; }
    Vector3 SegmentEnd() const { return center + axes[0] * halfLength; }
};

WorldShape MakeSphere(Vector3 center, float radius);
WorldShape MakeCapsule(Vector3 center, Vector3 unitAxis, float halfLength, float radius);
WorldShape MakeBox(Vector3 center, Quaternion rotation, Vector3 halfExtents);

Aabb Bounds(const WorldShape& s);
// Touching counts as overlapping. Not for meshes.
bool Overlap(const WorldShape& a, const WorldShape& b);
// Strictly inside.
bool Contains(const WorldShape& s, Vector3 point);

struct RayResult {
    float distance = 0.0f;
    Vector3 normal;
};

// The entry point of a ray (unit direction) within maxDistance; none when the ray starts inside.
std::optional<RayResult> Raycast(const WorldShape& s, Vector3 origin, Vector3 unitDirection, float maxDistance);

float SqDistPointSegment(Vector3 p, Vector3 a, Vector3 b);
float SqDistSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);
float SqDistPointBox(Vector3 p, const WorldShape& box);
float SqDistSegmentBox(Vector3 p, Vector3 q, const WorldShape& box);
bool BoxesOverlap(const WorldShape& a, const WorldShape& b);
// The shortest move that takes a sphere or capsule out of a box (touching is out), or none when
// they do not overlap.
std::optional<Vector3> PushOutOfBox(const WorldShape& mover, const WorldShape& box);

}  // namespace engine::physics::internal
