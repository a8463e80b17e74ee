#pragma once

namespace game {

// Doors, checkpoints, the shop and the shelter.
void RegisterDoors();

}  // namespace game
