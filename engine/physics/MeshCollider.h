#pragma once

#include "engine/physics/Collider.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A triangle mesh, always static: the walls and floor of a room, a fence. `_mesh` names a small OBJ
// file (a path under content/, or an absolute one) or a primitive ("Cube", "Plane", "Quad").
// A mesh that cannot be loaded is logged and gives no body; so does none named.
class MeshCollider : public Collider {
public:
    const std::string& Mesh() const { return _mesh; }
    // Loads the named mesh and rebuilds the body from it.
    void SetMesh(std::string mesh);

    physics::Shape LocalShape() const override { return _shape ? *_shape : physics::MeshShape{}; }
    bool HasShape() const override { return _shape.has_value(); }
    bool CanBeDynamic() const override { return false; }

    void Awake() override { Load(); }

    // Whether content may name this mesh: nothing, a primitive, or an OBJ file that is there.
    static bool IsMeshName(std::string_view mesh, const LoadContext& ctx);

    static void Describe(TypeBuilder<MeshCollider>& t) {
        t.Base<Collider>().Field("_mesh", &MeshCollider::_mesh).OneOf("collider mesh", &MeshCollider::IsMeshName);
    }

private:
    void Load();

    std::string _mesh;
    std::optional<physics::MeshShape> _shape;
};

}  // namespace engine
