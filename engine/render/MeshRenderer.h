#pragma once

#include "engine/object/Component.h"
#include "engine/render/RenderFrame.h"
#include "engine/runtime/CachedService.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Material;
class RenderService;
template <class C>
class TypeBuilder;

// Draws a mesh (a primitive by name, "Box", "Sphere", "Capsule", "Cylinder", "Plane", "Quad", or
// an OBJ file under content/) with a material. Writing a property gives the renderer its own copy
// of the material, leaving the shared one as it was.
class MeshRenderer : public Component {
public:
    const std::string& MeshName() const { return _mesh; }
    void SetMeshName(std::string mesh);
    Material* SharedMaterial() const { return _material; }
    // The properties drawn now: the renderer's own copy once written, else the shared material's.
    RenderMaterial CurrentMaterial();
    // Sets "_BaseColor" or "_EmissionColor"; false for another name.
    bool SetColor(std::string_view property, Color value);
    // Sets "_BaseMap" to a picture under content/; false for another name or a picture that cannot be read.
    bool SetTexture(std::string_view property, const std::string& picture);
    // Shifts "_BaseMap" by offset (in texture widths); false for another name.
    bool SetTextureOffset(std::string_view property, Vector2 offset);
    // Drops the renderer's own copy: the shared material shows again.
    void ResetMaterial() { _ownMaterial.reset(); }
    bool HasOwnMaterial() const { return _ownMaterial.has_value(); }

    // The mesh and material as the frame draws them.
    std::optional<MeshDraw> MakeDraw(RenderService& service);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<MeshRenderer>& t);

private:
    friend class RenderService;

    RenderMaterial SharedProperties(RenderService& service) const;
    RenderMaterial& OwnMaterial();

    std::string _mesh = "Box";
    Material* _material = nullptr;
    std::optional<RenderMaterial> _ownMaterial;
    MeshId _meshId;
    bool _meshResolved = false;
    int _renderSlot = -1;  // its place in the render service's list

    CachedService<RenderService> _render;
};

}  // namespace engine
