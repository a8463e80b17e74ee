/*
 * Keeps integer preferences in a sorted map that is filled from a JSON file at construction and
 * answers lookups without touching the disk again. Setting a value changes the map first and then
 * writes the whole map out. Entries that are not integers are left out of the map, so the next
 * save drops them from the file.
 */
#include "platform/prefs/Preferences.h"

#include "platform/core/JsonParse.h"
#include "platform/fs/DataFolder.h"
#include "platform/fs/Files.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace platform {
using Json = nlohmann::json;
namespace {

constexpr const char* UNREADABLE_TAG = "unreadable";

bool IsInt(const Json& value) {
    // Tested as unsigned first, because 18446744073709551615 read as int64 would become -1 and
    // pass. 2147483647 is accepted and 2147483648 is refused.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

}  // namespace

// _aside is built from _file, since the parameter has already been moved from by then.
Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)), _aside(_file) {
    Files::RemoveStaleTemporaries(_file);
    Load();
}

Preferences::Preferences(const DataFolder& folder) : Preferences(folder.File(FILE_NAME)) {}

void Preferences::Load() {
    if (!Files::Exists(_file)) return;
    const std::optional<std::string> bytes = Files::ReadWhole(_file);
    // A failed read becomes a JSON null, so it takes the same not-an-object branch as text that
    // does not parse.
    const Json parsed = bytes ? ParseBounded<Json>(*bytes) : Json(nullptr);
    if (!parsed.is_object()) {
        Log::Warning("The preferences file " + _file.string() + " is unreadable; starting with no preferences");
        _aside.Request(UNREADABLE_TAG);
        return;
    }
    for (const auto& [key, value] : parsed.items()) {
        if (IsInt(value)) {
            _values[key] = value.get<int>();
        } else {
            Log::Warning("Preference " + key + " in " + _file.string() + " is not an integer; ignored");
        }
    }
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const auto found = _values.find(key);
    return found != _values.end() ? found->second : defaultValue;
}

bool Preferences::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

Status Preferences::SetInt(std::string_view key, int value) {
    _values.insert_or_assign(std::string(key), value);
    return Save();
}

Status Preferences::Save() {
    // This comes before the write: if the unreadable original cannot be kept, the save stops and
    // that file is not replaced.
    if (Status kept = _aside.Make(); !kept) return kept;
    Json document = Json::object();
    for (const auto& [key, value] : _values) document[key] = value;
    // With the default error handler, dump would throw on a key that is not valid UTF-8; replace
    // writes a substitute character instead.
    Status written = Files::WriteAtomic(_file, document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
    if (!written) Log::Warning("Could not save the preferences: " + written.Message());
    return written;
}

}  // namespace platform
