/*
 * Fills _shape from an OBJ file or a built-in primitive; an empty _shape tells the base class
 * there is nothing to build. A failed load is logged and also clears the shape of the mesh before
 * it.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/MeshLoader.h"
#include "engine/runtime/Runtime.h"
#include "platform/log/Log.h"

namespace engine {

void MeshCollider::SetMesh(std::string mesh) {
    _mesh = std::move(mesh);
    Load();
    // Must follow Load, because the rebuild reads the new _shape.
    ShapeChanged();
}

bool MeshCollider::IsMeshName(std::string_view mesh, const LoadContext& ctx) {
    // An empty name is valid and means no mesh.
    if (mesh.empty() || PrimitiveMesh(mesh)) return true;
    return mesh.ends_with(".obj") && content::IsContentFile(mesh, ctx);
}

void MeshCollider::Load() {
    if (_mesh.empty()) {
        _shape.reset();
        return;
    }
    const bool isFile = _mesh.ends_with(".obj");
    if (!isFile) {
        _shape = PrimitiveMesh(_mesh);
        if (!_shape) platform::Log::Error("MeshCollider on " + Owner().Path() + ": no primitive mesh \"" + _mesh + "\"");
        return;
    }
    // A leading slash marks an absolute path; "rooms/fence.obj" is taken from the content root.
    const std::string file = _mesh.starts_with('/') ? _mesh : Runtime::Get().Options().contentRoot + "/" + _mesh;
    platform::Result<physics::MeshShape> loaded = LoadObjMesh(file);
    if (!loaded) platform::Log::Error("MeshCollider on " + Owner().Path() + ": " + loaded.Message());
    _shape = loaded ? std::optional(std::move(loaded).Value()) : std::nullopt;
}

}  // namespace engine
