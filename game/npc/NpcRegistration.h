#pragma once

namespace game {

// The animals and people of the streets, the shop keeper and their tasks.
void RegisterNpc();

}  // namespace game
