#pragma once

namespace game {

// Quests and the tutorial.
void RegisterProgression();

}  // namespace game
