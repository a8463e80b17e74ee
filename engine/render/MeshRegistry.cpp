/*
 * Stores meshes in a growing list and hands out their positions as ids. Primitives and OBJ files
 * are made on first request and remembered, while Add makes a new entry each time, even for a name
 * already used.
 */
#include "engine/render/MeshRegistry.h"

#include "engine/render/ObjFile.h"

namespace engine {

namespace {

const char* PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box: return "Box";
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Capsule: return "Capsule";
        case PrimitiveType::Cylinder: return "Cylinder";
        case PrimitiveType::Plane: return "Plane";
        case PrimitiveType::Quad: return "Quad";
    }
    return "";
}

}  // namespace

// Slot 0 holds an empty entry, so the first mesh gets id 1 and Name has an empty string to return
// by reference.
MeshRegistry::MeshRegistry() : _meshes(1) {}

MeshId MeshRegistry::Add(std::string name, MeshData mesh) {
    _meshes.push_back({std::move(name), std::move(mesh)});
    return MeshId{static_cast<uint32_t>(_meshes.size() - 1)};
}

MeshId MeshRegistry::Primitive(PrimitiveType type) {
    // The enum value is the index, so a new primitive also needs a larger array.
    MeshId& id = _primitives[static_cast<size_t>(type)];
    if (!id.IsValid()) id = Add(PrimitiveName(type), MeshPrimitives::Create(type));
    return id;
}

platform::Result<MeshId> MeshRegistry::Load(const std::string& path) {
    if (const auto found = _byPath.find(path); found != _byPath.end()) return found->second;
    platform::Result<MeshData> read = ObjFile::Load(path);
    // A failure is not remembered, so asking again reads the file again.
    if (!read) return read.GetStatus();
    const MeshId id = Add(path, std::move(read).Value());
    _byPath.emplace(path, id);
    return id;
}

const MeshData* MeshRegistry::Find(MeshId id) const {
    // The pointer leads into the vector, so it may dangle once another mesh is added.
    return id.IsValid() && id.value < _meshes.size() ? &_meshes[id.value].mesh : nullptr;
}

const std::string& MeshRegistry::Name(MeshId id) const {
    return id.value < _meshes.size() ? _meshes[id.value].name : _meshes[0].name;
}

}  // namespace engine
