#pragma once

namespace game {

// What a daily quest counts; saved by number.
enum class QuestType {
    COLLECT_ITEM = 0,
    CAPTURE_STRAY_DOG = 1,
    BUY_ITEM = 2,
    PET_USE_ITEM = 3,
    ENTER_AREA = 4,
    GREET_NPC = 5,
    REACH_LOYALTY_LEVEL = 6,
    PET_ACTION = 7,
    PET_USE_ITEM_IN_WATER = 8,
    COMPLETE_TUTORIAL = 9,
};

}  // namespace game
