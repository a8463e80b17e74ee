#pragma once

namespace game {

// The parts of a hamster cage a hamster seeks by kind; the tree tasks share it.
enum class HamsterCageItemType { WHEEL = 0, BOTTLE = 1, EXIT = 2 };

}  // namespace game
