/*
 * Turns a collider into navigation bake input in world space. The shape's type picks the path:
 * boxes, spheres and capsules become one rotated box each, while a mesh has its vertices
 * transformed and its triangles passed on. Signed scale places centres and finds mirrored meshes;
 * absolute scale sizes the boxes.
 */
#include "engine/nav/ColliderNavGeometry.h"

#include "engine/nav/NavGeometry.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace engine {
namespace {

using physics::Axis;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Returns a reference, so callers can also write the chosen component.
float& Along(Vector3& v, Axis axis) { return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z; }

// A capsule's half extents under the scale rules of the physics world.
Vector3 CapsuleHalfExtents(const physics::CapsuleShape& capsule, Vector3 scale) {
    // Clearing the long axis leaves the two across it to set the radius. With radius 0.5, height
    // 2, axis Y and scale (1, 3, 2), the radius is 1, the half length 3 and the result (1, 3, 1).
    Vector3 across = scale;
    Along(across, capsule.axis) = 0.0f;
    const float radius = capsule.radius * std::max({across.x, across.y, across.z});
    // A capsule is at least as long as the sphere of its radius.
    const float halfLength = std::max(0.5f * capsule.height * Along(scale, capsule.axis), radius);
    Vector3 half{radius, radius, radius};
    Along(half, capsule.axis) = halfLength;
    return half;
}

void AddMesh(const physics::MeshShape& mesh, const Transform& transform, Vector3 scale, NavGeometry& geometry) {
    std::vector<Vector3> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vector3 v : mesh.vertices) vertices.push_back(transform.TransformPoint(v));
    std::vector<int> indices(mesh.indices.begin(), mesh.indices.end());
    // A mirroring scale turns every triangle over; turn them back so walkable faces stay up.
    if (scale.x * scale.y * scale.z < 0.0f) {
        for (size_t t = 0; t + 2 < indices.size(); t += 3) std::swap(indices[t + 1], indices[t + 2]);
    }
    geometry.AddTriangles(vertices, indices);
}

}  // namespace

void AddColliderGeometry(const Collider& collider, NavGeometry& geometry) {
    const Transform& transform = collider.GetTransform();
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 lossy = transform.LossyScale();
    const Vector3 scale = Abs(lossy);
    // Keeps the sign of the scale, so a mirrored object moves an off-centre shape to its other
    // side.
    const auto centre = [&](Vector3 local) { return position + rotation * Vector3::Scale(local, lossy); };
    std::visit(
        [&](const auto& shape) {
            using S = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<S, physics::BoxShape>) {
                geometry.AddBox(centre(shape.center), Vector3::Scale(Abs(shape.size), scale) * 0.5f, rotation);
            } else if constexpr (std::is_same_v<S, physics::SphereShape>) {
                const float r = shape.radius * std::max({scale.x, scale.y, scale.z});
                geometry.AddBox(centre(shape.center), {r, r, r}, rotation);
            } else if constexpr (std::is_same_v<S, physics::CapsuleShape>) {
                geometry.AddBox(centre(shape.center), CapsuleHalfExtents(shape, scale), rotation);
            } else {
                // Takes whatever shape is left, so a new shape type needs its own branch above.
                AddMesh(shape, transform, lossy, geometry);
            }
        },
        collider.LocalShape());
}

}  // namespace engine
