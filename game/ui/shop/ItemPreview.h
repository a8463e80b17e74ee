#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "game/ui/shop/BasePreview.h"
#include "game/ui/shop/PreviewCopy.h"

#include <string>

namespace game {

class ItemData;

// The vendor detail's 3D model: an inert copy of the definition's template (the adult pet for a
// pet item), fitted to a fixed size and centred, turning slowly and following a finger's drag.
// The game draws through one camera, so the rig stands before it at a fixed spot of the view and
// its joints turn and tilt the model instead of orbiting a camera of their own.
class ItemPreview : public BasePreview {
public:
    engine::GameObject* CurrentPreview() const { return _currentPreviewGO.Get(); }
    const ModelBounds& ItemRendererBounds() const { return _itemRendererBounds; }

    // Resets the rig, replaces the model with the definition's, fits it.
    void ShowItemPreview(const ItemData* itemData);
    // Puts a picture on the "_BaseMap" of the model's first renderer.
    void UpdateColorVariationTexture(const std::string& texture);
    // Gives a previewed leash that rope colour.
    void UpdateColorVariation(engine::Color color);
    void Rotate(engine::Vector2 rotation) override;

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<ItemPreview>& t);

private:
    void ResetRig();
    engine::GameObject* BuildModel(const ItemData& itemData, engine::Transform& container) const;
    void Fit(engine::GameObject& model, const ItemData& itemData);
    void DestroyModel();

    engine::Ref<engine::GameObject> _itemContainer;
    engine::Ref<engine::GameObject> _cameraRotation;
    engine::Ref<engine::GameObject> _cameraElevation;
    float _defaultElevation = 30.0f;
    float _requiredMaxDimension = 1.0f;
    // Where the rig stands in the main camera's space.
    engine::Vector3 _viewOffset{0.0f, 0.0f, 2.0f};
    engine::Ref<engine::GameObject> _currentPreviewGO;
    ModelBounds _itemRendererBounds;
};

}  // namespace game
