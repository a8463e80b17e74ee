#include "game/save/SavType_InventoryController.h"

#include <array>

namespace game {

const SavType_InventoryController SavType_InventoryController::Instance;

SavType_InventoryController::SavType_InventoryController() : PropertySerializer(Properties()) {}

std::span<const save::Property<InventoryController>> SavType_InventoryController::Properties() {
    using T = InventoryController;
    // Each list read re-creates its items through the setter; a null list hands over an empty one.
    static constexpr std::array<save::Property<T>, 3> PROPERTIES{{
        save::Accessor<&T::SavPetItems, &T::SetSavPetItems>(SAV_PET_ITEMS),
        save::Accessor<&T::SavBackpackItems, &T::SetSavBackpackItems>(SAV_BACKPACK_ITEMS),
        save::Accessor<&T::SavHotbarItems, &T::SetSavHotbarItems>(SAV_HOTBAR_ITEMS),
    }};
    return PROPERTIES;
}

}  // namespace game
