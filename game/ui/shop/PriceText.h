#pragma once

#include <string>

namespace game {

// How a price reads on the shop's screens.
class PriceText {
public:
    static constexpr const char* FREE_TERM = "Free";

    // The translated "Free" for 0 or below, else the price's decimal digits.
    static std::string Format(int price);
};

}  // namespace game
