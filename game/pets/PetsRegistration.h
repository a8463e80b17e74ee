#pragma once

namespace game {

// The pets.
void RegisterPets();

}  // namespace game
