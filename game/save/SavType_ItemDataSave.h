#pragma once

#include "game/core/ItemDataSave.h"
#include "platform/save/SaveSerializer.h"

namespace game {

// Writes and reads an item record; the amount and the time are written only where the item has them.
class SavType_ItemDataSave final : public platform::SaveSerializer<ItemDataSave> {
public:
    static constexpr const char* SAV_ITEM_GUID = "SavItemGuid";
    static constexpr const char* SAV_COLOR_VARIATION = "SavColorVariation";
    static constexpr const char* SAV_TRANSFORM_SAVE = "SavTransformSave";
    static constexpr const char* SAV_AMOUNT = "SavAmount";
    static constexpr const char* SAV_TIME = "SavTime";

    static const SavType_ItemDataSave Instance;

    void Write(platform::SaveWriter& writer, const ItemDataSave& record) const override;
    void ReadInto(platform::SaveReader& reader, ItemDataSave& record) const override;
};

}  // namespace game
