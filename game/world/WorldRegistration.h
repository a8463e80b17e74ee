#pragma once

namespace game {

// The player, the house and the neighbourhood.
void RegisterWorld();

}  // namespace game
