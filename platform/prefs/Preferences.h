#pragma once

#include "platform/core/Status.h"
#include "platform/fs/AsideCopy.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class DataFolder;

// Integers by key, kept in prefs.json as one JSON object and written whole on every change.
// An unreadable file is logged, copied aside before it is written over, and reads as empty.
class Preferences {
public:
    static constexpr const char* FILE_NAME = "prefs.json";

    // Reads the file now; an absent file is an empty store.
    explicit Preferences(std::filesystem::path file);
    // The store on prefs.json in the data folder.
    explicit Preferences(const DataFolder& folder);

    // The value under `key`, or `defaultValue` when absent.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // Whether a value was ever set under `key`.
    bool HasKey(std::string_view key) const;
    // Sets the value and writes the file; on a failed write the value still holds for this run.
    Status SetInt(std::string_view key, int value);
    // Writes the file as it stands.
    Status Save();

private:
    void Load();

    std::filesystem::path _file;
    std::map<std::string, int, std::less<>> _values;
    AsideCopy _aside;
};

}  // namespace platform
