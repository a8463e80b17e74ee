#pragma once

#include "engine/render/MeshData.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Quad };

// The built-in shapes, made in code with normals and uvs, centred on the origin.
class MeshPrimitives {
public:
    static constexpr int SEGMENTS = 24;  // around the y axis
    static constexpr int RINGS = 16;     // pole to pole on spheres and capsules
    static constexpr int PLANE_CELLS = 10;

    static MeshData Create(PrimitiveType type);
    // 1 x 1 x 1, four vertices a face.
    static MeshData Box();
    // Diameter 1.
    static MeshData Sphere();
    // Radius 0.5, height 2 along y.
    static MeshData Capsule();
    // Radius 0.5, height 2 along y, with caps.
    static MeshData Cylinder();
    // 10 x 10 on xz facing +y, PLANE_CELLS cells a side.
    static MeshData Plane();
    // 1 x 1 on xy facing -z, towards a camera that looks down +z.
    static MeshData Quad();
};

}  // namespace engine
