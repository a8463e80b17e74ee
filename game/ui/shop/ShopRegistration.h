#pragma once

namespace game {

// The vendor shop's screens, the item preview and the diamond store's tiles.
void RegisterShop();

}  // namespace game
