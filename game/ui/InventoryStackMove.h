#pragma once

#include "game/world/items/InventoryController.h"

namespace game {

class InventoryItemUI;

// A completed drop: the stack the widget shows moves from wherever it is in the hot bar or the
// backpack to `index` of `target` (clamped). The inventory is the truth: a stack that is gone
// from both lists moves nothing (false).
bool MoveShownStack(InventoryController& inventory, const InventoryItemUI& widget,
                    InventoryController::Stacks& target, int index);

// The inventory of the hub, or null before it has woken.
InventoryController* HubInventory();

}  // namespace game
