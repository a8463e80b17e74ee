#include "platform/save/SaveStore.h"

#include "platform/core/JsonLimits.h"
#include "platform/fs/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/save/SaveReader.h"
#include "platform/save/SaveSerializer.h"
#include "platform/save/SaveSerializerRegistry.h"
#include "platform/save/SaveWriter.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <utility>
#include <vector>

namespace platform {
using Json = nlohmann::ordered_json;
namespace {

constexpr const char* UNREADABLE_TAG = "unreadable";
constexpr const char* LOAD_FAILED_TAG = "load-failed";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

struct SaveStore::Document {
    Json root = Json::object();
};

SaveStore::SaveStore(std::filesystem::path file)
    : _file(std::move(file)),
      _document(std::make_unique<Document>()),
      _staged(std::make_unique<Document>()),
      _aside(_file) {
    // A write killed halfway leaves its temporary file behind; the save itself is whole.
    Files::RemoveStaleTemporaries(_file);
}

SaveStore::SaveStore(const DataFolder& folder) : SaveStore(folder.File(FILE_NAME)) {}

SaveStore::~SaveStore() = default;

void SaveStore::Refresh() {
    const std::optional<FileStamp> stamp = Files::Stamp(_file);
    if (_read && stamp == _stamp) return;
    _document->root = Json::object();
    _stamp = stamp;
    _read = true;
    if (!stamp) return;
    FileRead read = Files::Read(_file);
    if (read.fault == ReadFault::NotRegularFile) return SetUnreadable("is not a regular file");
    if (read.fault == ReadFault::TooLarge) return SetUnreadable("is larger than a save can be");
    if (!read.bytes) {
        if (read.fault == ReadFault::Absent) return;
        // Perhaps passing; try again next time, and never write over what could not be read.
        Log::Error("Could not read the save file " + _file.string());
        _read = false;
        _aside.Request(UNREADABLE_TAG);
        return;
    }
    Json parsed = ParseBounded<Json>(*read.bytes);
    if (parsed.is_discarded() || !parsed.is_object()) return SetUnreadable("is not a readable save");
    _document->root = std::move(parsed);
}

void SaveStore::SetUnreadable(std::string_view why) {
    Log::Error("The save file " + _file.string() + " " + std::string(why) + "; starting from no saved data");
    _aside.Request(UNREADABLE_TAG);
    [[maybe_unused]] const Status kept = _aside.Make();  // a failure is retried before the next write
    _stamp = Files::Stamp(_file);
}

Status SaveStore::WriteDocument() {
    const std::string text = _document->root.dump(1, '\t', false, Json::error_handler_t::replace);
    Status written = Files::WriteAtomic(_file, text);
    if (written) {
        _stamp = Files::Stamp(_file);
        ++_writeCount;
    }
    return written;
}

const SaveSerializerBase* SaveStore::FindSerializer(std::string_view key, std::type_index type, Status& status) {
    const SaveSerializerBase* serializer = SaveSerializerRegistry::Find(type);
    status = serializer != nullptr ? Status::Ok()
                                   : Status::Failure("save key " + Quoted(key) + ": no save serializer for " +
                                                     SaveSerializerRegistry::TypeName(type));
    return serializer;
}

Status SaveStore::StageErased(std::string_view key, std::type_index type, const void* object) {
    Status status = Status::Ok();
    const SaveSerializerBase* serializer = FindSerializer(key, type, status);
    if (!status) {
        Log::Error("Could not save " + Quoted(key) + ": " + status.Message());
        return status;
    }
    Json record = Json::object();
    SaveWriter writer(record, key);
    try {
        serializer->WriteObject(writer, object);
    } catch (const std::exception& error) {
        status = Status::Failure("save key " + Quoted(key) + ": " + error.what());
    }
    if (status && !writer.Failure().empty()) status = Status::Failure(writer.Failure());
    if (!status) {
        Log::Error("Could not save " + Quoted(key) + ": " + status.Message());
        return status;
    }
    for (const std::string& omission : writer.Omissions()) Log::Warning("Saving " + omission);
    _staged->root[std::string(key)] = std::move(record);
    return status;
}

Status SaveStore::Commit() {
    if (_staged->root.empty()) return Status::Ok();
    Refresh();
    Status status = _aside.Make();
    if (status) status = WriteStaged();
    if (!status) {
        std::string keys;
        for (const auto& [key, record] : _staged->root.items()) keys += (keys.empty() ? "" : ", ") + key;
        Log::Error("Could not save " + keys + ": " + status.Message());
    }
    _staged->root = Json::object();
    return status;
}

Status SaveStore::WriteStaged() {
    Json& root = _document->root;
    // What each staged key held before, so a failed write leaves memory matching the file.
    std::vector<std::pair<std::string, std::optional<Json>>> previous;
    for (auto& [key, record] : _staged->root.items()) {
        const auto existing = root.find(key);
        previous.emplace_back(key, existing != root.end() ? std::optional<Json>(std::move(*existing)) : std::nullopt);
        root[key] = std::move(record);
    }
    Status written = WriteDocument();
    if (written) return written;
    for (auto& [key, record] : previous) {
        if (record) {
            root[key] = std::move(*record);
        } else {
            root.erase(key);
        }
    }
    return written;
}

Status SaveStore::LoadErased(std::string_view key, std::type_index type, void* object) {
    Status status = Status::Ok();
    const SaveSerializerBase* serializer = FindSerializer(key, type, status);
    if (!status) return status;
    Refresh();
    const auto entry = _document->root.find(std::string(key));
    if (entry == _document->root.end()) return Status::Failure("save key " + Quoted(key) + " is not in the save file");
    // A copy, so a setter that saves while the record is read cannot pull it from under the reader.
    const Json record = *entry;
    const std::vector<std::string> failures = Read(key, record, *serializer, object);
    if (failures.empty()) return Status::Ok();
    for (const std::string& failure : failures) Log::Error("Could not load the save: " + failure);
    _aside.Request(LOAD_FAILED_TAG);
    return Status::Failure(failures.front());
}

std::vector<std::string> SaveStore::Read(std::string_view key, const nlohmann::ordered_json& record,
                                         const SaveSerializerBase& serializer, void* object) {
    if (!record.is_object()) return {"save key " + Quoted(key) + ": expected a record"};
    SaveReader reader(record, key);
    try {
        serializer.ReadObjectInto(reader, object);
    } catch (const std::exception& error) {
        std::vector<std::string> failures = reader.Progress().failures;
        failures.push_back("save key " + Quoted(key) + ", property " + Quoted(reader.Progress().property) + ": " +
                           error.what());
        return failures;
    }
    return reader.Progress().failures;
}

bool SaveStore::KeyExists(std::string_view key) {
    Refresh();
    return _document->root.contains(std::string(key));
}

bool SaveStore::FileExists() const { return Files::Exists(_file); }

Status SaveStore::DeleteFile() {
    Status removed = Files::Remove(_file);
    if (removed) {
        _document->root = Json::object();
        _stamp.reset();
        _read = true;
        _staged->root = Json::object();
        _aside.Cancel();
    }
    return removed;
}

}  // namespace platform
