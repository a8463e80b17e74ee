#pragma once

namespace game {

// The areas of the world that area quests name; saved by number.
enum class WorldAreaType {
    BEACH = 0,
    PARK = 1,
};

}  // namespace game
