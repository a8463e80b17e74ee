/*
 * Ties a pet record's members to their saved names, with the same table serving both directions.
 */
#include "game/save/SavType_PetSave.h"

#include <array>

namespace game {

const SavType_PetSave SavType_PetSave::Instance;

SavType_PetSave::SavType_PetSave() : PropertySerializer(Properties()) {}

std::span<const save::Property<PetSave>> SavType_PetSave::Properties() {
    using T = PetSave;
    // IsEmpty is asked only while writing, and only for the transform and the countdowns; the
    // other six members go out whatever it answers.
    static constexpr std::array<save::Property<T>, 8> PROPERTIES{{
        save::Field<&T::ItemGuid>(SAV_ITEM_GUID),
        save::FieldNullWhen<&T::TransformSave, &T::IsEmpty>(SAV_TRANSFORM_SAVE),
        save::Field<&T::Experience>(SAV_EXPERIENCE),
        save::Field<&T::Energy>(SAV_ENERGY),
        save::Field<&T::Food>(SAV_FOOD),
        save::Field<&T::PetName>(SAV_PET_NAME),
        save::Field<&T::ColorVariation>(SAV_COLOR_VARIATION),
        save::FieldNullWhen<&T::CountdownSaves, &T::IsEmpty>(SAV_COUNTDOWN_SAVE),
    }};
    return PROPERTIES;
}

}  // namespace game
