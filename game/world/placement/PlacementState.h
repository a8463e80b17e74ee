#pragma once

namespace game {

// Where a piece being placed stands: in the air, resting on a free surface, or resting on a
// surface while touching something.
enum class PlacementState { FLOATING = 0, CORRECT = 1, INCORRECT = 2 };

}  // namespace game
