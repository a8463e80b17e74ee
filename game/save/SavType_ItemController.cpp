#include "game/save/SavType_ItemController.h"

#include <array>

namespace game {

const SavType_ItemController SavType_ItemController::Instance;

SavType_ItemController::SavType_ItemController() : PropertySerializer(Properties()) {}

std::span<const save::Property<ItemController>> SavType_ItemController::Properties() {
    using T = ItemController;
    // Each table read respawns its items through the setter; a null table hands over an empty one.
    static constexpr std::array<save::Property<T>, 5> PROPERTIES{{
        save::Accessor<&T::SavPlayerItems, &T::SetSavPlayerItems>(SAV_PLAYER_ITEMS),
        save::Accessor<&T::SavHouseFurniture, &T::SetSavHouseFurniture>(SAV_HOUSE_FURNITURE),
        save::Accessor<&T::SavPetFurniture, &T::SetSavPetFurniture>(SAV_PET_FURNITURE),
        save::Accessor<&T::SavPetItems, &T::SetSavPetItems>(SAV_PET_ITEMS),
        save::Accessor<&T::SavPoopItems, &T::SetSavPoopItems>(SAV_POOP_ITEMS),
    }};
    return PROPERTIES;
}

}  // namespace game
