#pragma once

#include "platform/save/SaveStore.h"

#include <cstddef>
#include <string_view>

namespace fuzz {

// How many kinds of record LoadRecord knows.
size_t RecordKinds();
// Reads the record under `key` as the record kind `kind` (modulo RecordKinds()) and, when it
// reads, saves it back under the same key.
void LoadRecord(platform::SaveStore& store, size_t kind, std::string_view key);

}  // namespace fuzz
