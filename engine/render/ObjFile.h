#pragma once

#include "engine/render/MeshData.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ObjResult {
    std::optional<MeshData> mesh;
    std::string error;  // "file:line: what is wrong" when mesh is empty
};

// Reads the Wavefront OBJ subset our content uses: v, vt, vn and f (triangles, quads and other convex
// faces, fanned), with 1-based or negative indices. Other statements are skipped. OBJ files are
// right-handed with counter-clockwise fronts, so x is mirrored and the winding reversed.
class ObjFile {
public:
    // Parses OBJ text; fileName only names the source in error messages.
    static ObjResult Parse(std::string_view text, std::string_view fileName);
    // Reads and parses a file.
    static ObjResult Load(const std::string& path);
};

}  // namespace engine
