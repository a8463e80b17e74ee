/*
 * Carries a finished drag over from the widgets to the inventory. CompleteDrop places the widget,
 * moves its stack through MoveShownStack, then has the menus redrawn, so what is shown ends up
 * matching the inventory.
 */
#include "game/ui/InventoryStackMove.h"

#include "game/core/GameManager.h"
#include "engine/object/GameObject.h"
#include "game/ui/InventoryItemUI.h"
#include "game/ui/InventoryWidgetPool.h"
#include "game/ui/UIController.h"

#include <algorithm>

namespace game {

bool MoveShownStack(InventoryController& inventory, const InventoryItemUI& widget,
                    InventoryController::Stacks& target, int index) {
    for (InventoryController::Stacks* source : {&inventory.HotBarItems(), &inventory.BackpackItems()}) {
        const std::optional<size_t> from = widget.IndexIn(*source);
        if (!from) continue;
        // Moved out before the erase, which would destroy it.
        InventoryItemData stack = std::move((*source)[*from]);
        source->erase(source->begin() + static_cast<std::ptrdiff_t>(*from));
        // Clamped after the erase, because source and target may be the same list: dropping the
        // first of three stacks at index 3 leaves two, so it goes in at 2, the end.
        const int at = std::clamp(index, 0, static_cast<int>(target.size()));
        target.insert(target.begin() + at, std::move(stack));
        return true;
    }
    return false;
}

void CompleteDrop(InventoryWidgetPool& widgets, engine::GameObject* element, int index,
                  InventoryController::Stacks& (InventoryController::*list)()) {
    auto* widget = element ? element->GetComponent<InventoryItemUI>() : nullptr;
    InventoryController* inventory = HubInventory();
    if (widget && inventory) {
        widgets.Insert(*widget, index);
        MoveShownStack(*inventory, *widget, (inventory->*list)(), index);
    }
    // Refreshes even when nothing moved, which puts a misplaced widget back in line.
    if (UIController* ui = UIController::Instance()) ui->RefreshInventoryMenus();
}

InventoryController* HubInventory() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->InventoryController() : nullptr;
}

}  // namespace game
