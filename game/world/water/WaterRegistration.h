#pragma once

namespace game {

// Swimming and the beach dogs' water trigger.
void RegisterWaterMovement();

}  // namespace game
