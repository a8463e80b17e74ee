#pragma once

namespace game {

// The agility track's types: the picker, the race, the runner and camera, the course and panels.
void RegisterMinigame();

}  // namespace game
