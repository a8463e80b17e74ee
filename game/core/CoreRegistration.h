#pragma once

namespace game {

// The game hub, scene managers, audio, event channels and localisation.
void RegisterCore();

}  // namespace game
