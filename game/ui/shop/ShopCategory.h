#pragma once

namespace game {

// The vendor catalogue's tabs; never saved.
enum class ShopCategory { ALL = 0, FURNITURE = 1, FOOD = 2, TOYS = 3, PETS = 4 };

}  // namespace game
