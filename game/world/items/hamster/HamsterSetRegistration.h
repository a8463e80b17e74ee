#pragma once

namespace game {

// The hamster's cage with its parts, its ball and its hoop.
void RegisterHamsterSet();

}  // namespace game
