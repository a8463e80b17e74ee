#pragma once

namespace game {

// What a reward pays; saved by number.
enum class RewardType {
    CURRENCY_PRIMARY = 0,    // coins
    CURRENCY_SECONDARY = 1,  // diamonds
    ITEM = 2,
};

}  // namespace game
