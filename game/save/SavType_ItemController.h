#pragma once

#include "game/world/items/ItemController.h"
#include "game/save/SaveProperties.h"

namespace game {

// Writes the world-item registry's five tables and reads them back into the live registry; each
// table read respawns its items into the world.
class SavType_ItemController final : public save::PropertySerializer<ItemController> {
public:
    static constexpr const char* SAV_PLAYER_ITEMS = "SavPlayerItems";
    static constexpr const char* SAV_HOUSE_FURNITURE = "SavHouseFurniture";
    static constexpr const char* SAV_PET_FURNITURE = "SavPetFurniture";
    static constexpr const char* SAV_PET_ITEMS = "SavPetItems";
    static constexpr const char* SAV_POOP_ITEMS = "SavPoopItems";

    static const SavType_ItemController Instance;

private:
    SavType_ItemController();
    static std::span<const save::Property<ItemController>> Properties();
};

}  // namespace game
