#pragma once

namespace game {

// The pets' behaviour-tree tasks.
void RegisterBehaviour();

}  // namespace game
