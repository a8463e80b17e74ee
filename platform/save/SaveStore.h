#pragma once

#include "platform/core/Status.h"
#include "platform/fs/AsideCopy.h"
#include "platform/fs/Files.h"
#include "platform/save/MostDerived.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace platform {

class DataFolder;
class SaveSerializerBase;

// The key-value save store on one JSON file: each top-level key holds one record written by the
// serializer registered for the saved object's dynamic type. Every write replaces the whole file
// through a temporary file, and the last good save is never lost: an unreadable file, or one
// holding a key that failed to load, is first copied aside under a new name. Records can be
// staged and committed together, so a save of many records is one write and never leaves
// records of different moments in the file. Main thread only.
class SaveStore {
public:
    static constexpr const char* FILE_NAME = "save.json";

    explicit SaveStore(std::filesystem::path file);
    // The store on save.json in the data folder.
    explicit SaveStore(const DataFolder& folder);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // Writes the record of `object` for the next Commit, replacing one staged under the same key;
    // the file is not touched yet. A failure (no serializer) stages nothing.
    template <class T>
    Status Stage(std::string_view key, const T& object) {
        return StageErased(key, typeid(object), detail::MostDerivedAddress(object));
    }

    // Puts every staged record in the file in one write (creating the file when absent). A
    // failure (a disk that is full or read-only) leaves the file and the store as they were and
    // drops the staged records. Nothing staged writes nothing.
    Status Commit();

    // Stages the record under `key` and commits it.
    template <class T>
    Status Save(std::string_view key, const T& object) {
        Status staged = Stage(key, object);
        return staged ? Commit() : staged;
    }

    // Reads the record under `key` into `object`. A property that cannot be read keeps the
    // member's value and is logged, every other property is still read, and the file is kept
    // aside before it is next written; the message names the key and the first bad property.
    template <class T>
    Status LoadInto(std::string_view key, T& object) {
        return LoadErased(key, typeid(object), detail::MostDerivedAddress(object));
    }

    // Keeps the file aside before it is next written, tagged `tag`: for a reader that had to drop
    // part of what the file holds.
    void KeepAsideBeforeNextWrite(std::string_view tag) { _aside.Request(tag); }
    // Whether the file (as it stands now) holds `key`.
    bool KeyExists(std::string_view key);
    // Whether the save file exists, readable or not.
    bool FileExists() const;
    // Removes the whole save file.
    Status DeleteFile();
    const std::filesystem::path& File() const { return _file; }
    // How many times this store has written the file (the benchmarks report writes per save).
    std::size_t WriteCount() const { return _writeCount; }

private:
    struct Document;

    static const SaveSerializerBase* FindSerializer(std::string_view key, std::type_index type, Status& status);
    // Reads the record into the object; the failures, each naming its property, in file order.
    static std::vector<std::string> Read(std::string_view key, const nlohmann::ordered_json& record,
                                         const SaveSerializerBase& serializer, void* object);
    Status StageErased(std::string_view key, std::type_index type, const void* object);
    Status LoadErased(std::string_view key, std::type_index type, void* object);
    // Puts the staged records in the document and writes it; on failure memory goes back to match the file.
    Status WriteStaged();
    // Re-reads the file when it changed since it was last read or written.
    void Refresh();
    // The file cannot be a save: it is kept aside and the store starts from no saved data.
    void SetUnreadable(std::string_view why);
    Status WriteDocument();

    std::filesystem::path _file;
    std::unique_ptr<Document> _document;
    // Records waiting for the next Commit, in staging order.
    std::unique_ptr<Document> _staged;
    std::optional<FileStamp> _stamp;
    bool _read = false;
    std::size_t _writeCount = 0;
    AsideCopy _aside;
};

}  // namespace platform
