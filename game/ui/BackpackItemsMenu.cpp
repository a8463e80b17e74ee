/*
 * Shows the backpack's stacks as widgets in a grid that can be reordered by dragging. Enabling the
 * screen redraws the grid from the inventory, while the drag list's events keep the widget set in
 * step as elements leave and arrive. A drop is passed on to the drop code shared through
 * InventoryStackMove.
 */
#include "game/ui/BackpackItemsMenu.h"

#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ReorderableList.h"
#include "game/ui/InventoryStackMove.h"

namespace game {

void BackpackItemsMenu::Awake() {
    engine::ui::ReorderableList* list = _reorderableList.Get();
    if (!list) return;
    // The listeners hold a checked reference, so a list that outlives this menu calls nothing.
    // They are added in Awake, not OnEnable, so reopening the screen does not add them twice.
    engine::Ref<BackpackItemsMenu> self(this);
    list->OnElementRemoved().AddListener([self](engine::GameObject* element, int) {
        if (BackpackItemsMenu* menu = self.Get()) menu->OnElementRemoved(element);
    });
    list->OnElementAdded().AddListener([self](engine::GameObject* element, int index) {
        if (BackpackItemsMenu* menu = self.Get()) menu->OnElementAdded(element, index);
    });
}

void BackpackItemsMenu::OnEnable() { UpdateUI(); }

void BackpackItemsMenu::UpdateUI() {
    const InventoryController* inventory = HubInventory();
    // Drawn when there is no inventory, so the grid is redrawn as empty.
    static const InventoryController::Stacks NONE;
    engine::GameObject* content = _backpackContainer.Get();
    // Idle widgets wait inactive under the grid itself: the drag list counts active ones only.
    engine::Transform* grid = content ? &content->GetTransform() : nullptr;
    _widgets.Redraw(_inventoryItemPrefab, grid, grid, inventory ? inventory->BackpackItems() : NONE);
}

void BackpackItemsMenu::EnableDrag(bool isEnabled) {
    if (engine::ui::ReorderableList* list = _reorderableList.Get()) {
        list->SetDraggable(isEnabled);
        list->SetDropable(isEnabled);
    }
}

// Only the widget leaves this menu's set here; the inventory's stacks are not touched by this
// handler.
void BackpackItemsMenu::OnElementRemoved(engine::GameObject* element) {
    if (element) _widgets.Remove(*element);
}

void BackpackItemsMenu::OnElementAdded(engine::GameObject* element, int index) {
    // The member pointer names the stacks that this grid stands for, so the shared code knows
    // where the drop landed.
    CompleteDrop(_widgets, element, index, &InventoryController::BackpackItems);
}

void BackpackItemsMenu::Describe(engine::TypeBuilder<BackpackItemsMenu>& t) {
    t.Base<UIScreen>()
        .Field("_reorderableList", &BackpackItemsMenu::_reorderableList)
        .Field("_backpackContainer", &BackpackItemsMenu::_backpackContainer)
        .Field("_inventoryItemPrefab", &BackpackItemsMenu::_inventoryItemPrefab)
        .Method("UpdateUI", &BackpackItemsMenu::UpdateUI);
}

}  // namespace game
