#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "game/world/placement/ItemPlacement.h"

#include <string_view>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
class NavMeshObstacle;
}  // namespace engine

namespace game {

// The placement behaviour of furniture: while a piece is placed its renderers show the ghost
// material, coloured by the placement state, its volume detects what it touches and its
// navigation obstacle is off. The ghost lays the ghost material's colours over the piece's own
// picture, so a colour variant's texture survives the ghost.
class FurniturePlacement : public ItemPlacement {
public:
    static constexpr std::string_view BASE_COLOR = "_BaseColor";
    static constexpr std::string_view EMISSION_COLOR = "_EmissionColor";

    // Ghost on (in the ghost material's own colours), volume on, obstacle off, no touches.
    void StartPlacing() override;
    // The renderers' own looks back, volume off, obstacle on.
    void StopPlacing() override;
    // Colours every renderer with the state's colour and emission colour.
    void SetPlacementState(PlacementState placementState) override;
    void ObjectPlaced() override { StopPlacing(); }

    static void Describe(engine::TypeBuilder<FurniturePlacement>& t);

private:
    // What a renderer drew before the ghost: its own copy's colours, or the shared material.
    struct RendererLook {
        bool hadOwnMaterial = false;
        engine::Color baseColor;
        engine::Color emissionColor;
    };

    static RendererLook LookOf(engine::MeshRenderer& renderer);
    static void Restore(engine::MeshRenderer& renderer, const RendererLook& look);
    void Paint(engine::Color baseColor, engine::Color emissionColor) const;
    void SetObstacleEnabled(bool isEnabled) const;

    engine::Material* _placementMaterial = nullptr;
    std::vector<engine::Ref<engine::MeshRenderer>> _meshRendererList;
    engine::Ref<engine::NavMeshObstacle> _navMeshObstacle;
    engine::Color _floatingColor = engine::Color::Black();
    engine::Color _floatingEmissionColor = engine::Color::Black();
    engine::Color _incorrectColor = engine::Color::Black();
    engine::Color _incorrectEmissionColor = engine::Color::Black();
    engine::Color _correctColor = engine::Color::Black();
    engine::Color _correctEmissionColor = engine::Color::Black();
    std::vector<RendererLook> _originalMaterialList;
};

}  // namespace game
