#pragma once

#include "game/world/items/InventoryController.h"
#include "platform/save/SaveSerializer.h"

namespace game {

// Writes the inventory's carried pets, backpack and hot bar, one item record per item, and reads
// them back into the live inventory, re-creating the items into the lists.
class SavType_InventoryController final : public platform::SaveSerializer<InventoryController> {
public:
    static constexpr const char* SAV_PET_ITEMS = "SavPetItems";
    static constexpr const char* SAV_BACKPACK_ITEMS = "SavBackpackItems";
    static constexpr const char* SAV_HOTBAR_ITEMS = "SavHotbarItems";

    static const SavType_InventoryController Instance;

    void Write(platform::SaveWriter& writer, const InventoryController& inventory) const override;
    void ReadInto(platform::SaveReader& reader, InventoryController& inventory) const override;
};

}  // namespace game
