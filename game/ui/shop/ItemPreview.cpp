/*
 * Builds a copy of an item's model, fits it to a set size and keeps it turning in front of the
 * main camera. Showing an item first resets the joints and removes the old model, then makes,
 * measures and centres the new one. Update turns the model while no drag is on, Rotate turns and
 * tilts it from drag steps, and LateUpdate places the whole rig in the camera's space. Turning and
 * tilting touch just the two joints, so the model keeps the local pose that Fit gave it.
 */
#include "game/ui/shop/ItemPreview.h"

#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "game/world/doors/LeashItem.h"
#include "game/world/doors/StrayPet.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/PetItem.h"

#include <cmath>

namespace game {
namespace {

// Below this the model has no size to fit: it keeps its own.
constexpr float MIN_FIT_DIMENSION = 1e-4f;

float FrameTime() { return engine::Runtime::Get().GetTime().DeltaTime(); }

// The new turn is multiplied on the right, so it goes about the joint's own axis and adds to the
// rotation already there. A joint that isn't set is skipped.
void TurnAbout(engine::GameObject* joint, engine::Vector3 axis, float degrees) {
    if (!joint) return;
    engine::Transform& transform = joint->GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * engine::Quaternion::AngleAxis(degrees, axis));
}

}  // namespace

// A null definition still clears the view, because the reset and the removal come before the
// check.
void ItemPreview::ShowItemPreview(const ItemData* itemData) {
    ResetRig();
    DestroyModel();
    engine::GameObject* container = _itemContainer.Get();
    if (!itemData || !container) return;
    engine::GameObject* model = BuildModel(*itemData, container->GetTransform());
    if (!model) return;
    // Kept before fitting, as Fit may return early and the model must still be found and destroyed
    // later.
    _currentPreviewGO = engine::Ref<engine::GameObject>(model);
    Fit(*model, *itemData);
}

void ItemPreview::ResetRig() {
    // A drag still held from the previous item no longer stops the new one from turning by itself.
    _isDragging = false;
    if (engine::GameObject* turn = _cameraRotation.Get()) turn->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    // The joint tilts the model, not a camera: tilted towards the view, it is seen from above.
    if (engine::GameObject* tilt = _cameraElevation.Get()) {
        tilt->GetTransform().SetLocalRotation(engine::Quaternion::AngleAxis(-_defaultElevation, engine::Vector3::Right()));
    }
}

engine::GameObject* ItemPreview::BuildModel(const ItemData& itemData, engine::Transform& container) const {
    // A pet item without a pet template falls through to its plain item template.
    if (const PetItem* petItem = PreviewCopy::PetItemOf(itemData); petItem && petItem->PetPrefab()) {
        return PreviewCopy::MakeAdultPet(*petItem->PetPrefab(), container);
    }
    if (!itemData.ItemPrefab()) return nullptr;
    engine::GameObject* copy = PreviewCopy::Make(*itemData.ItemPrefab(), container);
    if (auto* leash = copy ? copy->GetComponent<LeashItem>() : nullptr) {
        const int index = leash->ColorVariation();
        // The index must be known to the definition and also lie inside its list before it picks a
        // colour; otherwise the leash keeps the look it was made with.
        if (itemData.IsKnownColorVariation(index) && index < static_cast<int>(itemData.ColorVariations().size())) {
            leash->ShowPreview(itemData.GetColorVariation(index).VariationColor());
        }
    }
    return copy;
}

void ItemPreview::Fit(engine::GameObject& model, const ItemData& itemData) {
    const std::optional<ModelBounds> bounds = PreviewCopy::WorldBounds(model);
    if (!bounds) return;
    // A model with no size (or an unreadable one) is shown at its own scale, never an infinite one.
    const float largest = bounds->MaxDimension();
    const bool measurable = std::isfinite(largest) && largest > MIN_FIT_DIMENSION;
    // An override wins over measuring and multiplies the template's own scale. Otherwise a largest
    // side of 2.5 with a required size of 1 gives a factor of 0.4.
    const float factor = itemData.IsOverrideScale() ? itemData.OverrideScale()
                         : measurable               ? _requiredMaxDimension / largest
                                                    : 1.0f;
    engine::Transform& transform = model.GetTransform();
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalScale(transform.LocalScale() * factor);
    // Scaling about the model's origin moves the centre of its box, so the box is measured again
    // with the origin on the container. With an upright, unscaled container, a centre 0.5 above it
    // then gives a local y of -0.5.
    transform.SetLocalPosition({});
    const std::optional<ModelBounds> fitted = PreviewCopy::WorldBounds(model);
    if (!fitted) return;
    _itemRendererBounds = *fitted;
    // The box's centre onto the container, in the container's own axes: with a container turned
    // half a turn about the vertical axis this is (-d.x, d.y, -d.z), and a tilted rig fits too.
    const engine::Transform& container = _itemContainer.Get()->GetTransform();
    transform.SetLocalPosition(container.InverseTransformDirection(container.Position() - fitted->Center));
}

// An empty name leaves the present texture in place. Renderers on inactive children are searched
// too.
void ItemPreview::UpdateColorVariationTexture(const std::string& texture) {
    engine::GameObject* model = _currentPreviewGO.Get();
    auto* renderer = model ? model->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
    if (renderer && !texture.empty()) renderer->SetTexture(engine::RenderMaterial::BASE_MAP, texture);
}

void ItemPreview::UpdateColorVariation(engine::Color color) {
    engine::GameObject* model = _currentPreviewGO.Get();
    if (auto* leash = model ? model->GetComponent<LeashItem>() : nullptr) leash->ShowPreview(color);
}

// With a frame time of 0.02 and a sensitivity of 10, a step of 50 across turns the model by 10
// degrees. The vertical step is negated before it tilts.
void ItemPreview::Rotate(engine::Vector2 rotation) {
    const float s = FrameTime() * _controlSensitivity;
    TurnAbout(_cameraRotation.Get(), engine::Vector3::Up(), s * rotation.x);
    TurnAbout(_cameraElevation.Get(), engine::Vector3::Right(), -s * rotation.y);
}

void ItemPreview::Update() {
    if (!_isDragging) TurnAbout(_cameraRotation.Get(), engine::Vector3::Up(), FrameTime() * _rotationSpeed);
}

void ItemPreview::LateUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Transform& eye = camera->GetTransform();
    // The offset is a point in the camera's space, so (0, 0, 2) lies two units along its z axis.
    // Taking the camera's rotation as well keeps the joints' rest axes lined up with the view.
    GetTransform().SetPosition(eye.TransformPoint(_viewOffset));
    GetTransform().SetRotation(eye.Rotation());
}

// Disabling loses the model, so the object has to be active before ShowItemPreview is called
// again.
void ItemPreview::OnDisable() { DestroyModel(); }

void ItemPreview::DestroyModel() {
    if (engine::GameObject* model = _currentPreviewGO.Get()) engine::Runtime::Get().Destroy(*model);
    // Emptied here so that CurrentPreview gives null at once and a second call does nothing.
    _currentPreviewGO = engine::Ref<engine::GameObject>();
}

void ItemPreview::Describe(engine::TypeBuilder<ItemPreview>& t) {
    t.Base<BasePreview>()
        .Field("_itemContainer", &ItemPreview::_itemContainer)
        .Field("_cameraRotation", &ItemPreview::_cameraRotation)
        .Field("_cameraElevation", &ItemPreview::_cameraElevation)
        .Field("_defaultElevation", &ItemPreview::_defaultElevation)
        .Field("_requiredMaxDimension", &ItemPreview::_requiredMaxDimension).Above(0)
        .Field("_viewOffset", &ItemPreview::_viewOffset);
}

}  // namespace game
