/*
 * Maps an item record to named properties, written in table order and matched by name on reading.
 */
#include "game/save/SavType_ItemDataSave.h"

#include <array>

namespace game {

const SavType_ItemDataSave SavType_ItemDataSave::Instance;

SavType_ItemDataSave::SavType_ItemDataSave() : PropertySerializer(Properties()) {}

std::span<const save::Property<ItemDataSave>> SavType_ItemDataSave::Properties() {
    using T = ItemDataSave;
    // An amount of 0 is written but -1 is left out, and on reading the member then keeps what it
    // held.
    static constexpr std::array<save::Property<T>, 5> PROPERTIES{{
        save::Field<&T::ItemGuid>(SAV_ITEM_GUID),
        save::Field<&T::ColorVariation>(SAV_COLOR_VARIATION),
        save::Field<&T::TransformSave>(SAV_TRANSFORM_SAVE),
        save::FieldWhenUsed<&T::CurrentAmount>(SAV_AMOUNT),
        save::FieldWhenUsed<&T::CurrentTime>(SAV_TIME),
    }};
    return PROPERTIES;
}

}  // namespace game
