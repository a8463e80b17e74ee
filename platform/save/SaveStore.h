#pragma once

#include "platform/core/Status.h"
#include "platform/fs/AsideCopy.h"
#include "platform/fs/Files.h"
#include "platform/save/MostDerived.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace platform {

class DataFolder;
class SaveSerializerBase;

// The key-value save store on one JSON file: each top-level key holds one record written by the
// serializer registered for the saved object's dynamic type. Every write replaces the whole file
// through a temporary file, and the last good save is never lost: an unreadable file, or one
// holding a key that failed to load, is first copied aside under a new name. Main thread only.
class SaveStore {
public:
    static constexpr const char* FILE_NAME = "save.json";

    explicit SaveStore(std::filesystem::path file);
    // The store on save.json in the data folder.
    explicit SaveStore(const DataFolder& folder);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // Replaces the record under `key` (creating the file when absent). A failure (no serializer,
    // a disk that is full or read-only) leaves the file as it was.
    template <class T>
    Status Save(std::string_view key, const T& object) {
        return SaveErased(key, typeid(object), detail::MostDerivedAddress(object));
    }

    // Reads the record under `key` into `object`. On failure the members read before the bad
    // property keep their new values, and the message names the key and the property.
    template <class T>
    Status LoadInto(std::string_view key, T& object) {
        return LoadErased(key, typeid(object), detail::MostDerivedAddress(object));
    }

    // Whether the file (as it stands now) holds `key`.
    bool KeyExists(std::string_view key);
    // Whether the save file exists, readable or not.
    bool FileExists() const;
    // Removes the whole save file.
    Status DeleteFile();
    const std::filesystem::path& File() const { return _file; }

private:
    struct Document;

    static const SaveSerializerBase* FindSerializer(std::string_view key, std::type_index type, Status& status);
    static Status Read(std::string_view key, const nlohmann::ordered_json& record, const SaveSerializerBase& serializer,
                       void* object);
    Status SaveErased(std::string_view key, std::type_index type, const void* object);
    Status LoadErased(std::string_view key, std::type_index type, void* object);
    // Puts the record under `key` and writes the file; on failure memory goes back to match the file.
    Status Replace(std::string_view key, nlohmann::ordered_json record);
    // Re-reads the file when it changed since it was last read or written.
    void Refresh();
    Status WriteDocument();

    std::filesystem::path _file;
    std::unique_ptr<Document> _document;
    std::optional<FileStamp> _stamp;
    bool _read = false;
    AsideCopy _aside;
};

}  // namespace platform
