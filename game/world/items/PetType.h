#pragma once

namespace game {

// The species an item or pet belongs to; stored by number.
enum class PetType {
    NONE = 0,
    ALL = 1,
    DOG = 2,
    CAT = 3,
    HAMSTER = 4,
    PARROT = 5,
};

}  // namespace game
