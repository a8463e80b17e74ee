#pragma once

namespace engine {

class Collider;
class NavGeometry;

// Adds a collider's shape, placed by its object's transform, to the geometry a navigation mesh is
// baked from. Boxes go in as solid boxes; spheres and capsules as the solid boxes around them;
// meshes as their triangles.
void AddColliderGeometry(const Collider& collider, NavGeometry& geometry);

}  // namespace engine
