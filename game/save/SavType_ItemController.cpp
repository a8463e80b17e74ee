#include "game/save/SavType_ItemController.h"

#include "game/save/SavItemRecords.h"
#include "game/save/SaveProperties.h"

#include <array>

namespace game {

const SavType_ItemController SavType_ItemController::Instance;

void SavType_ItemController::Write(platform::SaveWriter& writer, const ItemController& registry) const {
    save::WriteItemRecords(writer, SAV_PLAYER_ITEMS, registry.SavPlayerItems());
    save::WriteItemRecords(writer, SAV_HOUSE_FURNITURE, registry.SavHouseFurniture());
    save::WriteItemRecords(writer, SAV_PET_FURNITURE, registry.SavPetFurniture());
    save::WriteItemRecords(writer, SAV_PET_ITEMS, registry.SavPetItems());
    save::WriteItemRecords(writer, SAV_POOP_ITEMS, registry.SavPoopItems());
}

void SavType_ItemController::ReadInto(platform::SaveReader& reader, ItemController& registry) const {
    using C = ItemController;
    static constexpr std::array<save::PropertyRead<C>, 5> PROPERTIES{{
        {SAV_PLAYER_ITEMS, &save::ReadItemRecords<&C::SetSavPlayerItems, C>},
        {SAV_HOUSE_FURNITURE, &save::ReadItemRecords<&C::SetSavHouseFurniture, C>},
        {SAV_PET_FURNITURE, &save::ReadItemRecords<&C::SetSavPetFurniture, C>},
        {SAV_PET_ITEMS, &save::ReadItemRecords<&C::SetSavPetItems, C>},
        {SAV_POOP_ITEMS, &save::ReadItemRecords<&C::SetSavPoopItems, C>},
    }};
    save::ReadProperties<C>(reader, registry, PROPERTIES);
}

}  // namespace game
