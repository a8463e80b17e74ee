#pragma once

#include "game/core/PetSave.h"
#include "game/save/SaveProperties.h"

namespace game {

// Writes and reads a pet record. An empty slot's record writes null for its texts, its transform
// and its countdowns, and reads back as an empty slot.
class SavType_PetSave final : public save::PropertySerializer<PetSave> {
public:
    static constexpr const char* SAV_ITEM_GUID = "SavItemGuid";
    static constexpr const char* SAV_TRANSFORM_SAVE = "SavTransformSave";
    static constexpr const char* SAV_EXPERIENCE = "SavExperience";
    static constexpr const char* SAV_ENERGY = "SavEnergy";
    static constexpr const char* SAV_FOOD = "SavFood";
    static constexpr const char* SAV_PET_NAME = "SavPetName";
    static constexpr const char* SAV_COLOR_VARIATION = "SavColorVariation";
    static constexpr const char* SAV_COUNTDOWN_SAVE = "SavCountdownSave";

    static const SavType_PetSave Instance;

private:
    SavType_PetSave();
    static std::span<const save::Property<PetSave>> Properties();
};

}  // namespace game
