#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

// A box known to be solid (added with AddBox). Recast only sees surfaces, so a closed box taller
// than an agent would leave a walkable pocket inside; the bake clears it.
struct NavSolidBox {
    Vector3 center;
    Vector3 halfExtents;
    Quaternion rotation;
};

// A convex box that marks the walkable surface inside it with a named area ("Jump", "Not Walkable").
// Later volumes win where they overlap.
struct NavAreaVolume {
    Vector3 center;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};
    Quaternion rotation;
    std::string area;
};

// The static world a navigation mesh is baked from: a triangle soup plus area volumes.
// Triangles wind clockwise seen from their walkable side (the engine's left-handed convention).
class NavGeometry {
public:
    // Appends triangles; indices refer to the given vertices (three per triangle, out-of-range ones dropped).
    void AddTriangles(std::span<const Vector3> vertices, std::span<const int> indices);
    // Appends a solid box (all six faces, facing out); nothing inside it is walkable.
    void AddBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = Quaternion::Identity());
    void AddAreaVolume(const NavAreaVolume& volume) { _volumes.push_back(volume); }
    void Clear();

    // Flat x, y, z floats and three indices per triangle, the layout Recast reads.
    const std::vector<float>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    const std::vector<NavAreaVolume>& Volumes() const { return _volumes; }
    const std::vector<NavSolidBox>& SolidBoxes() const { return _solids; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    bool IsEmpty() const { return _indices.empty(); }
    // Bounds of all vertices; zero when empty.
    Vector3 BoundsMin() const { return _boundsMin; }
    Vector3 BoundsMax() const { return _boundsMax; }

private:
    int AddVertex(Vector3 v);

    std::vector<float> _vertices;
    std::vector<int> _indices;
    std::vector<NavAreaVolume> _volumes;
    std::vector<NavSolidBox> _solids;
    Vector3 _boundsMin;
    Vector3 _boundsMax;
};

}  // namespace engine
