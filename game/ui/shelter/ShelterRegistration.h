#pragma once

namespace game {

// The shelter scene's screen.
void RegisterShelter();

}  // namespace game
