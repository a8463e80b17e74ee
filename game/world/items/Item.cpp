/*
 * Carries out the state changes common to all items by keeping the in-use flag, the collider, the
 * active state and the registry entry in step. `Pickup` stores the item in the inventory, which
 * calls back to `HideInInventory`, and then unregisters it; `PlaceDown` frees the item and
 * registers it through the subclass's `AddItem`. The hub's services are looked up anew on each
 * call, so without a hub the inventory steps are skipped. Amount changes pass through
 * `SetCurrentAmount`, which notifies the subscribed widget.
 */
#include "game/world/items/Item.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/ui/UIController.h"
#include "game/world/Player.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"

#include <algorithm>

namespace game {
namespace {

void ShowItemMenu(Item& item, bool isShow) {
    if (UIController* ui = UIController::Instance()) ui->ShowItemMenu(&item, isShow);
}

}  // namespace

ItemController* Item::Registry() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->ItemController() : nullptr;
}

InventoryController* Item::Inventory() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->InventoryController() : nullptr;
}

QuestManager* Item::Quests() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->QuestManager() : nullptr;
}

TutorialManager* Item::Tutorial() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->TutorialManager() : nullptr;
}

float Item::FrameTime() { return engine::Runtime::Get().GetTime().DeltaTime(); }

// With 3 of 5 here and 4 in the source, min(2, 4) = 2 portions move, leaving 5 and 2. An item
// above its maximum, say 6 of 5, would give -1; the outer max turns that into 0, so nothing flows
// back. Both subscribers are told even when nothing moves.
int Item::RefillFrom(Item& source) {
    const int moved = std::max(0, std::min(_maxAmount - _currentAmount, source.CurrentAmount()));
    SetCurrentAmount(_currentAmount + moved);
    source.SetCurrentAmount(source.CurrentAmount() - moved);
    // Also true for a source that was empty from the start. It leaves the inventory before the
    // destroy call, because `RemoveItem` finds its stack by the item's kind and address.
    if (source.CurrentAmount() <= 0) {
        if (InventoryController* inventory = Inventory()) inventory->RemoveItem(source);
        engine::Runtime::Get().Destroy(source.Owner());
    }
    return moved;
}

// Unregistering comes first, so the registry stops handing out the item while its destruction is
// still pending.
void Item::RemoveAndDestroy() {
    RemoveItem();
    engine::Runtime::Get().Destroy(Owner());
}

// A handle can still resolve between the destroy request and the actual end of the object, so both
// stages are tested as well as null.
Item* LiveItem(const engine::Ref<Item>& item) {
    Item* alive = item.Get();
    return alive && !alive->Owner().IsDestroyRequested() && !alive->Owner().IsBeingDestroyed() ? alive : nullptr;
}

void Item::WorldInteract(Player&) { ShowItemMenu(*this, true); }

void Item::StopWorldInteraction(Player&) { ShowItemMenu(*this, false); }

// The flag makes the base `CanUse` return false for pet searches, and the collider keeps taps
// away. `CancelUse` must reverse both.
void Item::Use(Pet&) {
    _inUse = true;
    SetColliderEnabled(false);
}

void Item::CancelUse(Pet&) {
    _inUse = false;
    SetColliderEnabled(true);
}

// The flag set here stays on while the item is carried, until `PlaceDown` clears it;
// `AddToInventory` leaves it alone.
void Item::Pickup(Player& player) {
    _inUse = true;
    if (InventoryController* inventory = Inventory()) inventory->AddItem(*this);
    // `AddItem` has normally hidden the item already through `HideInInventory`. Repeating it here
    // keeps the item hidden and untappable when there is no inventory to do so.
    Owner().SetActive(false);
    SetColliderEnabled(false);
    player.StopInteractionWithObject();
    RemoveItem();
}

// Changes neither the active state nor the parent, both of which `HideInInventory` altered.
void Item::PlaceDown() {
    _inUse = false;
    SetColliderEnabled(true);
    AddItem();
}

void Item::AddToInventory() {
    if (InventoryController* inventory = Inventory()) inventory->AddItem(*this);
}

void Item::HideInInventory() {
    SetColliderEnabled(false);
    Owner().SetActive(false);
    if (InventoryController* inventory = Inventory()) inventory->HideInInventory(*this);
}

std::vector<ItemAction*> Item::GetAvailableActions() const {
    return _itemData ? _itemData->ItemActions() : std::vector<ItemAction*>{};
}

std::string Item::GetAmountTitle() const {
    return std::to_string(_currentAmount) + "/" + std::to_string(_maxAmount);
}

// Stores the value as given, without clamping it to 0 or the maximum, so callers must keep the
// range. The callback runs after the store and therefore reads the new amount.
void Item::SetCurrentAmount(int amount) {
    _currentAmount = amount;
    RaiseAmountChanged();
}

void Item::RaiseAmountChanged() {
    if (_onAmountChangedCallback) _onAmountChangedCallback(*this);
}

void Item::SetColorVariation(int colorVariation) {
    const bool known = _itemData && _itemData->IsKnownColorVariation(colorVariation);
    _colorVariation = known ? colorVariation : 0;
    engine::MeshRenderer* renderer = _renderer.Get();
    // Past this line `_itemData` cannot be null: a variant other than 0 survives only if the
    // definition confirmed it. The variant number is kept even without a renderer, so it is still
    // saved.
    if (_colorVariation == 0 || !renderer) return;
    const std::string& texture = _itemData->GetColorVariation(_colorVariation).VariationTexture();
    if (!texture.empty()) renderer->SetTexture(engine::RenderMaterial::BASE_MAP, texture);
}

// A Point item whose point for this pet size is not set falls back to its own position.
engine::Vector3 Item::GetDestinationPoint(bool isPuppy) const {
    const engine::Transform* point = _petInteractionType == UseType::Point ? GetUsePoint(isPuppy) : nullptr;
    return point ? point->Position() : GetTransform().Position();
}

engine::Transform* Item::GetUsePoint(bool isPuppy) const {
    engine::GameObject* point = isPuppy ? _usePointPuppy.Get() : _usePointAdult.Get();
    return point ? &point->GetTransform() : nullptr;
}

float Item::GetUseDistance(float petScale) const {
    if (_petInteractionType != UseType::Distance) return POINT_USE_DISTANCE;
    // Halves the distance at scale 0 and leaves it whole at scale 1. For 0.6, a pet of scale 0.5
    // gets 0.6 * (1 - 0.25) = 0.45, and one of scale 0 gets 0.3.
    return _useDistance * (1.0f - 0.5f * (1.0f - petScale));
}

ItemDataSave Item::ToItemDataSave() const {
    ItemDataSave record;
    record.ItemGuid = _itemData ? _itemData->ItemGuid() : std::string();
    record.ColorVariation = _colorVariation;
    record.TransformSave = TransformSave(GetTransform());
    if (_amountType == AmountTypeEnum::TIME) record.CurrentTime = _currentTime;
    if (_amountType == AmountTypeEnum::COUNT) record.CurrentAmount = _currentAmount;
    return record;
}

void Item::SetColliderEnabled(bool enabled) {
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(enabled);
}

// The amount callback is not described here; it starts empty and is set at run time.
void Item::Describe(engine::TypeBuilder<Item>& t) {
    t.Field("_renderer", &Item::_renderer)
        .Field("_collider", &Item::_collider)
        .Field("_itemData", &Item::_itemData)
        .Field("_petType", &Item::_petType)
        .Field("_amountType", &Item::_amountType)
        .Field("_currentAmount", &Item::_currentAmount)
        .Field("_maxAmount", &Item::_maxAmount)
        .Field("_currentTime", &Item::_currentTime)
        .Field("_colorVariation", &Item::_colorVariation)
        .Field("_playerHandEulerRotation", &Item::_playerHandEulerRotation)
        .Field("_petInteractionType", &Item::_petInteractionType)
        .Field("_useDistance", &Item::_useDistance)
        .Field("_usePointPuppy", &Item::_usePointPuppy)
        .Field("_usePointAdult", &Item::_usePointAdult)
        .Field("_inUse", &Item::_inUse);
}

}  // namespace game
