#pragma once

#include "game/core/ItemDataSave.h"
#include "game/save/SaveProperties.h"

namespace game {

// Writes and reads an item record; the amount and the time are written only where the item has them.
class SavType_ItemDataSave final : public save::PropertySerializer<ItemDataSave> {
public:
    static constexpr const char* SAV_ITEM_GUID = "SavItemGuid";
    static constexpr const char* SAV_COLOR_VARIATION = "SavColorVariation";
    static constexpr const char* SAV_TRANSFORM_SAVE = "SavTransformSave";
    static constexpr const char* SAV_AMOUNT = "SavAmount";
    static constexpr const char* SAV_TIME = "SavTime";

    static const SavType_ItemDataSave Instance;

private:
    SavType_ItemDataSave();
    static std::span<const save::Property<ItemDataSave>> Properties();
};

}  // namespace game
