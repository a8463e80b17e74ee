#pragma once

namespace game {

// The trick kinds content can name.
void RegisterTricks();

}  // namespace game
