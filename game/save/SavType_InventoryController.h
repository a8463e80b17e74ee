#pragma once

#include "game/world/items/InventoryController.h"
#include "game/save/SaveProperties.h"

namespace game {

// Writes the inventory's carried pets, backpack and hot bar, one item record per item, and reads
// them back into the live inventory, re-creating the items into the lists.
class SavType_InventoryController final : public save::PropertySerializer<InventoryController> {
public:
    static constexpr const char* SAV_PET_ITEMS = "SavPetItems";
    static constexpr const char* SAV_BACKPACK_ITEMS = "SavBackpackItems";
    static constexpr const char* SAV_HOTBAR_ITEMS = "SavHotbarItems";

    static const SavType_InventoryController Instance;

private:
    SavType_InventoryController();
    static std::span<const save::Property<InventoryController>> Properties();
};

}  // namespace game
