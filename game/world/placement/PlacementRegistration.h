#pragma once

namespace game {

// Placing items and furniture.
void RegisterPlacement();

}  // namespace game
