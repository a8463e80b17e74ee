#pragma once

namespace game {

// The world's area markers and the scenery scripts of the shop and the streets.
void RegisterScenery();

}  // namespace game
