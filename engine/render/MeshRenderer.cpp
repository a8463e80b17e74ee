/*
 * Turns a mesh name and a material into the draw entry for a frame. The mesh name is resolved to
 * an id at the first MakeDraw and kept until the name changes. Material properties are read from
 * the shared material on each call until a setter succeeds in making a private copy, which then
 * wins until it is reset.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/RenderService.h"

namespace engine {
void MeshRenderer::SetMeshName(std::string mesh) {
    _mesh = std::move(mesh);
    // Without this the next MakeDraw would keep using the old mesh's id.
    _meshResolved = false;
}

void MeshRenderer::OnEnable() {
    if (RenderService* service = _render.Get()) service->AddRenderer(*this);
}

void MeshRenderer::OnDisable() {
    if (RenderService* service = _render.Get()) service->RemoveRenderer(*this);
}

RenderMaterial MeshRenderer::SharedProperties(RenderService& service) const {
    RenderMaterial properties;
    // No material means the default properties, so the mesh can still be drawn.
    if (!_material) return properties;
    properties.baseColor = _material->BaseColor();
    properties.emissionColor = _material->EmissionColor();
    if (!_material->BaseMap().empty()) properties.baseMap = service.Texture(_material->BaseMap());
    return properties;
}

RenderMaterial MeshRenderer::CurrentMaterial() {
    if (_ownMaterial) return *_ownMaterial;
    RenderService* service = _render.Get();
    return service ? SharedProperties(*service) : RenderMaterial{};
}

RenderMaterial& MeshRenderer::OwnMaterial() {
    // The copy starts from the properties shown now, so writing one leaves the others as they
    // were. Later changes to the shared material no longer reach this renderer.
    if (!_ownMaterial) _ownMaterial = CurrentMaterial();
    return *_ownMaterial;
}

bool MeshRenderer::SetColor(std::string_view property, Color value) {
    // Names are checked before OwnMaterial is called, so a refused write does not detach the
    // renderer from its shared material.
    if (property != RenderMaterial::BASE_COLOR && property != RenderMaterial::EMISSION_COLOR) return false;
    return OwnMaterial().SetColor(property, value);
}

bool MeshRenderer::SetTexture(std::string_view property, const std::string& picture) {
    RenderService* service = _render.Get();
    if (property != RenderMaterial::BASE_MAP || !service) return false;
    const TextureId texture = service->Texture(picture);
    // A default id counts as failure only when a picture was named; an empty name goes through and
    // can clear the map.
    if (texture == TextureId{} && !picture.empty()) return false;
    return OwnMaterial().SetTexture(property, texture);
}

bool MeshRenderer::SetTextureOffset(std::string_view property, Vector2 offset) {
    if (property != RenderMaterial::BASE_MAP) return false;
    return OwnMaterial().SetTextureOffset(property, offset);
}

std::optional<MeshDraw> MeshRenderer::MakeDraw(RenderService& service) {
    if (!_meshResolved) {
        _meshId = service.Mesh(_mesh);
        // Set even when the lookup gave no valid id, so a bad name is not looked up again on each
        // frame.
        _meshResolved = true;
    }
    if (!_meshId.IsValid()) return std::nullopt;
    return MeshDraw{_meshId, GetTransform().LocalToWorldMatrix(), _ownMaterial ? *_ownMaterial : SharedProperties(service)};
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
    t.Field("_mesh", &MeshRenderer::_mesh)
        .OneOf("mesh", [](std::string_view mesh, const LoadContext& ctx) {
            return RenderService::IsPrimitive(mesh) || content::IsContentFile(mesh, ctx);
        })
        .Field("_material", &MeshRenderer::_material);
}

}  // namespace engine
