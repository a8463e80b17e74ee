#pragma once

#include "game/world/items/InventoryController.h"

namespace engine {
class GameObject;
}

namespace game {

class InventoryItemUI;
class InventoryWidgetPool;

// A completed drop: the stack the widget shows moves from wherever it is in the hot bar or the
// backpack to `index` of `target` (clamped). The inventory is the truth: a stack that is gone
// from both lists moves nothing (false).
bool MoveShownStack(InventoryController& inventory, const InventoryItemUI& widget,
                    InventoryController::Stacks& target, int index);

// A drop completed on a grid: the widget joins the grid's shown list at `index`, its stack moves
// to the same place of the grid's inventory list, and the hot bar and the backpack show the
// inventory again.
void CompleteDrop(InventoryWidgetPool& widgets, engine::GameObject* element, int index,
                  InventoryController::Stacks& (InventoryController::*list)());

// The inventory of the hub, or null before it has woken.
InventoryController* HubInventory();

}  // namespace game
