#pragma once

namespace game {

// Sounds, effects, head look-at and the animator state behaviours of the animals.
void RegisterPresentation();

}  // namespace game
