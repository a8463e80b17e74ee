#include "engine/nav/NavGeometry.h"

#include <array>
#include <cmath>

namespace engine {

int NavGeometry::AddVertex(Vector3 v) {
    if (_vertices.empty()) {
        _boundsMin = _boundsMax = v;
    } else {
        _boundsMin = Vector3::Min(_boundsMin, v);
        _boundsMax = Vector3::Max(_boundsMax, v);
    }
    _vertices.insert(_vertices.end(), {v.x, v.y, v.z});
    return static_cast<int>(_vertices.size() / 3) - 1;
}

void NavGeometry::AddTriangles(std::span<const Vector3> vertices, std::span<const int> indices) {
    const int count = static_cast<int>(vertices.size());
    std::vector<int> kept;
    kept.reserve(indices.size());
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        kept.insert(kept.end(), {a, b, c});
    }
    // Only vertices a kept triangle uses may widen the bounds, so stray points don't grow the bake.
    std::vector<int> remap(vertices.size(), -1);
    for (const int i : kept) {
        if (remap[static_cast<std::size_t>(i)] < 0)
            remap[static_cast<std::size_t>(i)] = AddVertex(vertices[static_cast<std::size_t>(i)]);
    }
    for (const int i : kept) _indices.push_back(remap[static_cast<std::size_t>(i)]);
}

void NavGeometry::AddBox(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
    const Vector3 h{std::abs(halfExtents.x), std::abs(halfExtents.y), std::abs(halfExtents.z)};
    _solids.push_back({center, h, rotation});
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        const Vector3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        corners[i] = center + rotation * local;
    }
    // Each face as a quad of corner indices; the winding is fixed below from the outward direction,
    // so the table need not be right about it.
    static constexpr int FACES[6][4] = {
        {0, 2, 6, 4}, {1, 5, 7, 3},  // -x, +x
        {0, 4, 5, 1}, {2, 3, 7, 6},  // -y, +y
        {0, 1, 3, 2}, {4, 6, 7, 5},  // -z, +z
    };
    int ids[8];
    for (int i = 0; i < 8; ++i) ids[i] = AddVertex(corners[i]);
    for (const auto& f : FACES) {
        const Vector3 faceCenter = (corners[f[0]] + corners[f[1]] + corners[f[2]] + corners[f[3]]) * 0.25f;
        const Vector3 outward = faceCenter - center;
        for (const auto& tri : {std::array<int, 3>{f[0], f[1], f[2]}, std::array<int, 3>{f[0], f[2], f[3]}}) {
            // Recast's normal is cross(b - a, c - a); that points out of a clockwise (left-handed) front.
            const Vector3 n = Vector3::Cross(corners[tri[1]] - corners[tri[0]], corners[tri[2]] - corners[tri[0]]);
            if (Vector3::Dot(n, outward) >= 0.0f) {
                _indices.insert(_indices.end(), {ids[tri[0]], ids[tri[1]], ids[tri[2]]});
            } else {
                _indices.insert(_indices.end(), {ids[tri[0]], ids[tri[2]], ids[tri[1]]});
            }
        }
    }
}

void NavGeometry::Clear() {
    _vertices.clear();
    _indices.clear();
    _volumes.clear();
    _solids.clear();
    _boundsMin = _boundsMax = Vector3::Zero();
}

}  // namespace engine
