#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

struct Vertex {
    Vector3 position;
    Vector3 normal;  // unit length, pointing out of the front face
    Vector2 uv;      // (0, 0) is the image's bottom-left
};

// An indexed triangle list. A triangle's front is where its corners run clockwise, so its outward
// normal is Cross(b - a, c - a) in our left-handed space.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
