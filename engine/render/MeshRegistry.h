#pragma once

#include "engine/render/MeshData.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/RenderIds.h"
#include "platform/core/Result.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Every mesh of the run by id. Meshes never change once added, so a backend uploads each once,
// when first drawn; nothing here needs a GL context.
class MeshRegistry {
public:
    MeshRegistry();

    // Adds a mesh made in code.
    MeshId Add(std::string name, MeshData mesh);
    // The built-in shape, made on first ask; the same id after.
    MeshId Primitive(PrimitiveType type);
    // Loads an OBJ file once per path; a bad file is a failure naming file and line.
    platform::Result<MeshId> Load(const std::string& path);
    // The mesh, or null for an invalid or unknown id.
    const MeshData* Find(MeshId id) const;
    // The name it was added under ("" for an unknown id).
    const std::string& Name(MeshId id) const;
    // Meshes registered, the empty slot 0 not counted.
    size_t Count() const { return _meshes.size() - 1; }

private:
    struct Entry {
        std::string name;
        MeshData mesh;
    };

    std::vector<Entry> _meshes;
    std::array<MeshId, 6> _primitives{};
    std::unordered_map<std::string, MeshId> _byPath;
};

}  // namespace engine
