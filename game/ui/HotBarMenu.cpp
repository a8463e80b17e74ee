/*
 * Draws the inventory's hot-bar stacks as pooled widgets over a row of slot toggles, and handles
 * selection, slot titles and dragging. The inventory holds the truth: UpdateUI redraws from it,
 * and a finished drop changes it through CompleteDrop, which then asks for a refresh. Widget i and
 * toggle i stand for the same slot, which is how an item in the hand is traced to the toggle to
 * light. Changes to drag mode or to the shown widgets are followed by EvaluateDropLimit, which
 * decides whether another stack may be dropped here.
 */
#include "game/ui/HotBarMenu.h"

#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ReorderableList.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/FadeOutText.h"
#include "game/ui/InventoryItemUI.h"
#include "game/ui/InventoryStackMove.h"
#include "game/ui/UIController.h"
#include "game/world/Player.h"
#include "game/world/items/ItemData.h"

namespace game {
namespace {

// Null for an empty reference, so the pool calls can be given the result directly.
engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* object = ref.Get();
    return object ? &object->GetTransform() : nullptr;
}

}  // namespace

void HotBarMenu::SetInteractable(bool isInteractable) {
    if (auto* group = _canvasGroup.Get()) group->SetInteractable(isInteractable);
}

void HotBarMenu::BlockHotbarSelection(bool isBlocked) {
    // Blocking works through raycasts: while the widget layer catches them, the toggles beneath
    // get no touches. IsHotbarSelectionBlocked reads the same flag back, so no separate state is
    // kept.
    if (auto* items = _itemsCanvasGroup.Get()) items->SetBlocksRaycasts(isBlocked);
}

bool HotBarMenu::IsHotbarSelectionBlocked() const {
    const auto* items = _itemsCanvasGroup.Get();
    return items && items->BlocksRaycasts();
}

void HotBarMenu::Start() {
    // The pool is filled before the first draw, and _isStarted must be set before UpdateUI, which
    // otherwise returns at once.
    _widgets.Fill(_inventoryItemPrefab, TransformOf(_poolContainer), _poolCount);
    _isStarted = true;
    UpdateUI();
    if (engine::ui::ReorderableList* list = _reorderableList.Get()) {
        // The listeners hold a reference instead of a raw this, so an event that arrives after the
        // hot bar is gone does nothing.
        engine::Ref<HotBarMenu> self(this);
        list->OnElementRemoved().AddListener([self](engine::GameObject* element, int index) {
            if (HotBarMenu* menu = self.Get()) menu->OnElementRemoved(element, index);
        });
        list->OnElementAdded().AddListener([self](engine::GameObject* element, int index) {
            if (HotBarMenu* menu = self.Get()) menu->OnElementAdded(element, index);
        });
    }
}

void HotBarMenu::AllTogglesOff() const {
    if (engine::ui::ToggleGroup* group = _toggleGroup.Get()) {
        // The group switches its toggles in one call; the loop below serves a hot bar that has no
        // group.
        group->SetAllTogglesOff(true);
        return;
    }
    for (const engine::Ref<engine::ui::Toggle>& ref : _toggles) {
        if (engine::ui::Toggle* toggle = ref.Get()) toggle->SetIsOn(false);
    }
}

void HotBarMenu::UpdateUI() {
    // The channel can be raised before the hot bar has started; its start draws it then.
    if (!_isStarted) return;
    AllTogglesOff();
    const InventoryController* inventory = HubInventory();
    // A lasting empty list lets both branches below yield a reference, so no stacks are copied.
    // With no inventory the bar is drawn empty.
    static const InventoryController::Stacks NONE;
    _widgets.Redraw(_inventoryItemPrefab, TransformOf(_poolContainer), TransformOf(_hotBarContainer),
                    inventory ? inventory->HotBarItems() : NONE);
    EvaluateDropLimit();
}

void HotBarMenu::OnBackpackIconClick() {
    AllTogglesOff();
    if (Player* player = Player::Instance()) player->SetHandItem(nullptr);
    if (UIController* ui = UIController::Instance()) ui->ShowHideBackpack();
}

void HotBarMenu::EnableDrag(bool isEnabled) {
    BlockHotbarSelection(isEnabled);
    // Set before EvaluateDropLimit, which reads IsDraggable; the other way round, the drop state
    // would follow the previous mode.
    if (engine::ui::ReorderableList* list = _reorderableList.Get()) list->SetDraggable(isEnabled);
    if (isEnabled) AllTogglesOff();
    EvaluateDropLimit();
}

bool HotBarMenu::AcceptsDrops() const {
    const engine::ui::ReorderableList* list = _reorderableList.Get();
    return list && list->IsDropable();
}

void HotBarMenu::EvaluateDropLimit() const {
    engine::ui::ReorderableList* list = _reorderableList.Get();
    if (!list) return;
    const InventoryController* inventory = HubInventory();
    // Without an inventory the limit is 0, so drops are refused.
    const int limit = inventory ? inventory->HotbarItemsLimit() : 0;
    // Drops need drag mode and a free place: with a limit of 5, four shown widgets still let one
    // in, and five do not.
    list->SetDropable(list->IsDraggable() && _widgets.ShownCount() < limit);
}

void HotBarMenu::OnElementRemoved(engine::GameObject* element, int) {
    // The widget leaves the pool's shown list first, so that the limit is then worked out without
    // it.
    if (element) _widgets.Remove(*element);
    EvaluateDropLimit();
}

void HotBarMenu::OnElementAdded(engine::GameObject* element, int index) {
    // The pointer to HotBarItems tells the shared drop code which inventory list this grid stands
    // for.
    CompleteDrop(_widgets, element, index, &InventoryController::HotBarItems);
    EvaluateDropLimit();
}

void HotBarMenu::SetItemToggleActive(Item* item) {
    const InventoryController* inventory = HubInventory();
    if (!item || !inventory) return;
    const InventoryWidgetPool::Widgets& shown = _widgets.Shown();
    // Bounded by both lists, since there may be more widgets than toggles or the reverse.
    for (size_t i = 0; i < shown.size() && i < _toggles.size(); ++i) {
        const InventoryItemUI* widget = shown[i].Get();
        // The stack is looked up by identity, because a widget's place on the bar need not match
        // its place in the inventory list.
        const std::optional<size_t> at = widget ? widget->IndexIn(inventory->HotBarItems()) : std::nullopt;
        if (!at) continue;
        const InventoryItemData& stack = inventory->HotBarItems()[*at];
        // Comparing the item data first spares the search through stacks of another kind.
        if (stack.ItemData != item->ItemData()) continue;
        // The item may sit anywhere in the stack: if it is the third item of the stack shown by
        // widget 1, toggle 1 lights up and that stack's title appears.
        const bool holds = std::any_of(stack.ItemList.begin(), stack.ItemList.end(),
                                       [item](const engine::Ref<Item>& ref) { return ref.Get() == item; });
        if (!holds) continue;
        // Set without a notice, so the toggle's listeners do not take this for a press by the
        // player.
        if (engine::ui::Toggle* toggle = _toggles[i].Get()) toggle->SetIsOnWithoutNotify(true);
        ShowItemTitle(static_cast<int>(i));
    }
}

void HotBarMenu::ShowItemTitle(int index) {
    FadeOutText* title = _fadeOutText.Get();
    if (!title) return;
    const InventoryWidgetPool::Widgets& shown = _widgets.Shown();
    // The range check comes before the access: -1, or 3 when three widgets are shown, gives no
    // widget and hides the title.
    const InventoryItemUI* widget = index >= 0 && index < _widgets.ShownCount() ? shown[index].Get() : nullptr;
    if (!widget || !widget->HasStack()) {
        title->Hide();
        return;
    }
    title->ShowText(widget->ShownItemData()->Title());
}

void HotBarMenu::HideItemTitle() {
    if (FadeOutText* title = _fadeOutText.Get()) title->Hide();
}

// SetItemToggleActive and ShowItemTitle are not registered by name here, so they are reached from
// C++ code.
void HotBarMenu::Describe(engine::TypeBuilder<HotBarMenu>& t) {
    t.Field("_canvasGroup", &HotBarMenu::_canvasGroup)
        .Field("_itemsCanvasGroup", &HotBarMenu::_itemsCanvasGroup)
        .Field("_fadeOutText", &HotBarMenu::_fadeOutText)
        .Field("_toggleGroup", &HotBarMenu::_toggleGroup)
        .Field("_toggles", &HotBarMenu::_toggles)
        .Field("_reorderableList", &HotBarMenu::_reorderableList)
        .Field("_hotBarContainer", &HotBarMenu::_hotBarContainer)
        .Field("_inventoryItemPrefab", &HotBarMenu::_inventoryItemPrefab)
        .Field("_poolCount", &HotBarMenu::_poolCount).Min(0)
        .Field("_poolContainer", &HotBarMenu::_poolContainer)
        .Method("UpdateUI", &HotBarMenu::UpdateUI)
        .Method("OnBackpackIconClick", &HotBarMenu::OnBackpackIconClick)
        .Method("HideItemTitle", &HotBarMenu::HideItemTitle);
}

}  // namespace game
