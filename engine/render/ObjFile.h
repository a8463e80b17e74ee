#pragma once

#include "engine/render/MeshData.h"
#include "platform/core/Result.h"

#include <string>
#include <string_view>

namespace engine {

// Reads the Wavefront OBJ subset our content uses: v, vt, vn and f (triangles, quads and other convex
// faces, fanned), with 1-based or negative indices. Other statements are skipped. OBJ files are
// right-handed with counter-clockwise fronts, so x is mirrored and the winding reversed.
class ObjFile {
public:
    // Parses OBJ text; a failure says "file:line: what is wrong" (fileName only names the source).
    static platform::Result<MeshData> Parse(std::string_view text, std::string_view fileName);
    // Reads and parses a file.
    static platform::Result<MeshData> Load(const std::string& path);
};

}  // namespace engine
