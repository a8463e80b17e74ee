#pragma once

#include "engine/physics/PhysicsTypes.h"
#include "platform/core/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads the vertices and faces of a Wavefront OBJ file, as written (no axis flip; faces of more
// than three corners become fans); a failure naming the file when it cannot be used.
platform::Result<physics::MeshShape> LoadObjMesh(const std::string& file);

// A built-in mesh by name: "Cube" (1 unit, centred), "Plane" (10 x 10 units on x/z, facing up),
// "Quad" (1 x 1 unit on x/y, facing -z). Null for another name.
std::optional<physics::MeshShape> PrimitiveMesh(std::string_view name);

}  // namespace engine
