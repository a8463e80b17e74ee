/*
 * Gives a furniture piece a temporary ghost look while it is being placed, then restores its own.
 * StartPlacing saves every renderer's look, paints the ghost and takes the obstacle out of
 * navigation; SetPlacementState repaints on a change of state; StopPlacing undoes it. Saved looks
 * are matched to renderers by index, so the renderer list must stay unchanged in between. Starts
 * and stops must alternate, since a second start would save the ghost's colours as the piece's
 * own.
 */
#include "game/world/placement/FurniturePlacement.h"

#include "engine/content/TypeBuilder.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void FurniturePlacement::StartPlacing() {
    // Stored without recolouring: the ghost first shows the ghost material's own colours.
    _currentState = PlacementState::FLOATING;
    _originalMaterialList.clear();
    for (const engine::Ref<engine::MeshRenderer>& ref : _meshRendererList) {
        engine::MeshRenderer* renderer = ref.Get();
        // A missing renderer still gets an empty entry. With the second of three missing, the
        // third look stays at index 2, where StopPlacing expects it.
        _originalMaterialList.push_back(renderer ? LookOf(*renderer) : RendererLook{});
    }
    if (_placementMaterial) Paint(_placementMaterial->BaseColor(), _placementMaterial->EmissionColor());
    Owner().SetActive(true);
    SetObstacleEnabled(false);
    // Touches left from an earlier placement must not count against this one.
    ClearCollisions();
}

void FurniturePlacement::StopPlacing() {
    // The second bound covers a stop without a start: no looks are saved then, so nothing is
    // restored, while the object is still deactivated and the obstacle enabled.
    for (size_t i = 0; i < _meshRendererList.size() && i < _originalMaterialList.size(); ++i) {
        if (engine::MeshRenderer* renderer = _meshRendererList[i].Get()) Restore(*renderer, _originalMaterialList[i]);
    }
    _originalMaterialList.clear();
    Owner().SetActive(false);
    SetObstacleEnabled(true);
}

void FurniturePlacement::SetPlacementState(PlacementState placementState) {
    // StartPlacing already sets FLOATING, so a first call with FLOATING returns here and keeps the
    // ghost material's colours. The floating colours appear on a return from CORRECT or INCORRECT.
    if (placementState == _currentState) return;
    _currentState = placementState;
    switch (placementState) {
        case PlacementState::FLOATING: Paint(_floatingColor, _floatingEmissionColor); break;
        case PlacementState::CORRECT: Paint(_correctColor, _correctEmissionColor); break;
        case PlacementState::INCORRECT: Paint(_incorrectColor, _incorrectEmissionColor); break;
    }
}

FurniturePlacement::RendererLook FurniturePlacement::LookOf(engine::MeshRenderer& renderer) {
    // The flag is recorded along with the colours because Paint sets colours on the renderer,
    // after which its earlier state could no longer be told.
    const engine::RenderMaterial current = renderer.CurrentMaterial();
    return {renderer.HasOwnMaterial(), current.baseColor, current.emissionColor};
}

void FurniturePlacement::Restore(engine::MeshRenderer& renderer, const RendererLook& look) {
    // A renderer that had no material of its own is reset instead of recoloured, so it goes back
    // to the shared material rather than keeping a lookalike copy.
    if (!look.hadOwnMaterial) {
        renderer.ResetMaterial();
        return;
    }
    renderer.SetColor(BASE_COLOR, look.baseColor);
    renderer.SetColor(EMISSION_COLOR, look.emissionColor);
}

void FurniturePlacement::Paint(engine::Color baseColor, engine::Color emissionColor) const {
    for (const engine::Ref<engine::MeshRenderer>& ref : _meshRendererList) {
        if (engine::MeshRenderer* renderer = ref.Get()) {
            renderer->SetColor(BASE_COLOR, baseColor);
            renderer->SetColor(EMISSION_COLOR, emissionColor);
        }
    }
}

void FurniturePlacement::SetObstacleEnabled(bool isEnabled) const {
    // The obstacle is optional; a piece without one is placed the same way.
    if (engine::NavMeshObstacle* obstacle = _navMeshObstacle.Get()) obstacle->SetEnabled(isEnabled);
}

void FurniturePlacement::Describe(engine::TypeBuilder<FurniturePlacement>& t) {
    t.Base<ItemPlacement>()
        .Field("_placementMaterial", &FurniturePlacement::_placementMaterial)
        .Field("_meshRendererList", &FurniturePlacement::_meshRendererList)
        .Field("_navMeshObstacle", &FurniturePlacement::_navMeshObstacle)
        .Field("_floatingColor", &FurniturePlacement::_floatingColor)
        .Field("_floatingEmissionColor", &FurniturePlacement::_floatingEmissionColor)
        .Field("_incorrectColor", &FurniturePlacement::_incorrectColor)
        .Field("_incorrectEmissionColor", &FurniturePlacement::_incorrectEmissionColor)
        .Field("_correctColor", &FurniturePlacement::_correctColor)
        .Field("_correctEmissionColor", &FurniturePlacement::_correctEmissionColor);
}

}  // namespace game
