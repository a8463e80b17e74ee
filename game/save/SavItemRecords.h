#pragma once

#include "game/core/ItemDataSave.h"
#include "platform/save/SaveReader.h"
#include "platform/save/SaveWriter.h"

#include <optional>
#include <vector>

namespace game::save {

// Writes a list of item records as one record array.
inline void WriteItemRecords(platform::SaveWriter& writer, const char* name, const std::vector<ItemDataSave>& records) {
    writer.WriteRecordArray(name, &records);
}

// Reads an item record array into its owner through the owner's setter, which re-creates the
// items; a null array hands over an empty list.
template <auto set, class Owner>
void ReadItemRecords(platform::SaveReader& reader, Owner& owner) {
    std::optional<std::vector<ItemDataSave>> read;
    if (!reader.ReadRecordArray(read)) return;
    (owner.*set)(read ? *read : std::vector<ItemDataSave>{});
}

}  // namespace game::save
