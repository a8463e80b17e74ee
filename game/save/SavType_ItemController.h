#pragma once

#include "game/world/items/ItemController.h"
#include "platform/save/SaveSerializer.h"

namespace game {

// Writes the world-item registry's five tables and reads them back into the live registry; each
// table read respawns its items into the world.
class SavType_ItemController final : public platform::SaveSerializer<ItemController> {
public:
    static constexpr const char* SAV_PLAYER_ITEMS = "SavPlayerItems";
    static constexpr const char* SAV_HOUSE_FURNITURE = "SavHouseFurniture";
    static constexpr const char* SAV_PET_FURNITURE = "SavPetFurniture";
    static constexpr const char* SAV_PET_ITEMS = "SavPetItems";
    static constexpr const char* SAV_POOP_ITEMS = "SavPoopItems";

    static const SavType_ItemController Instance;

    void Write(platform::SaveWriter& writer, const ItemController& registry) const override;
    void ReadInto(platform::SaveReader& reader, ItemController& registry) const override;
};

}  // namespace game
