#include "game/save/SavType_InventoryController.h"

#include "game/save/SavItemRecords.h"
#include "game/save/SaveProperties.h"

#include <array>

namespace game {

const SavType_InventoryController SavType_InventoryController::Instance;

void SavType_InventoryController::Write(platform::SaveWriter& writer, const InventoryController& inventory) const {
    save::WriteItemRecords(writer, SAV_PET_ITEMS, inventory.SavPetItems());
    save::WriteItemRecords(writer, SAV_BACKPACK_ITEMS, inventory.SavBackpackItems());
    save::WriteItemRecords(writer, SAV_HOTBAR_ITEMS, inventory.SavHotbarItems());
}

void SavType_InventoryController::ReadInto(platform::SaveReader& reader, InventoryController& inventory) const {
    using C = InventoryController;
    static constexpr std::array<save::PropertyRead<C>, 3> PROPERTIES{{
        {SAV_PET_ITEMS, &save::ReadItemRecords<&C::SetSavPetItems, C>},
        {SAV_BACKPACK_ITEMS, &save::ReadItemRecords<&C::SetSavBackpackItems, C>},
        {SAV_HOTBAR_ITEMS, &save::ReadItemRecords<&C::SetSavHotbarItems, C>},
    }};
    save::ReadProperties<C>(reader, inventory, PROPERTIES);
}

}  // namespace game
