#pragma once

namespace game {

// Items, their definitions, the inventory and furniture.
void RegisterItems();

}  // namespace game
