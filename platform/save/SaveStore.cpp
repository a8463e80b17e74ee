#include "platform/save/SaveStore.h"

#include "platform/fs/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/save/SaveReader.h"
#include "platform/save/SaveSerializer.h"
#include "platform/save/SaveSerializerRegistry.h"
#include "platform/save/SaveWriter.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace platform {
using Json = nlohmann::ordered_json;
namespace {

constexpr const char* UNREADABLE_TAG = "unreadable";
constexpr const char* LOAD_FAILED_TAG = "load-failed";

// Built by appending: GCC 12 warns (-Wrestrict) wrongly on a literal plus a temporary string.
std::string Quoted(std::string_view text) { return std::string("\"").append(text).append("\""); }

}  // namespace

struct SaveStore::Document {
    Json root = Json::object();
};

SaveStore::SaveStore(std::filesystem::path file)
    : _file(std::move(file)), _document(std::make_unique<Document>()), _aside(_file) {
    Files::RemoveLeftTemporaries(_file);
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
    const std::optional<std::string> bytes = Files::ReadWhole(_file);
    if (!bytes) {
        // Perhaps passing; try again next time, and never write over what could not be read.
        Log::Error("Could not read the save file " + _file.string());
        _read = false;
        _aside.Request(UNREADABLE_TAG);
        return;
    }
    Json parsed = Json::parse(*bytes, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("The save file " + _file.string() + " is not a readable save; starting from no saved data");
        _aside.Request(UNREADABLE_TAG);
        [[maybe_unused]] const Status kept = _aside.Make();  // a failure is retried before the next write
        return;
    }
    _document->root = std::move(parsed);
}

Status SaveStore::WriteDocument() {
    const std::string text = _document->root.dump(1, '\t', false, Json::error_handler_t::replace);
    Status written = Files::WriteAtomic(_file, text);
    if (written) _stamp = Files::Stamp(_file);
    return written;
}

const SaveSerializerBase* SaveStore::FindSerializer(std::string_view key, std::type_index type, Status& status) {
    const SaveSerializerBase* serializer = SaveSerializerRegistry::Find(type);
    status = serializer != nullptr ? Status::Ok()
                                   : Status::Failure("save key " + Quoted(key) + ": no save serializer for " +
                                                     SaveSerializerRegistry::TypeName(type));
    return serializer;
}

Status SaveStore::SaveErased(std::string_view key, std::type_index type, const void* object) {
    Status status = Status::Ok();
    const SaveSerializerBase* serializer = FindSerializer(key, type, status);
    if (!status) return status;
    Json record = Json::object();
    SaveWriter writer(record, key);
    try {
        serializer->WriteObject(writer, object);
    } catch (const std::exception& error) {
        return Status::Failure("save key " + Quoted(key) + ": " + error.what());
    }
    if (!writer.Failure().empty()) return Status::Failure(writer.Failure());
    Refresh();
    if (Status kept = _aside.Make(); !kept) return kept;
    return Replace(key, std::move(record));
}

Status SaveStore::Replace(std::string_view key, nlohmann::ordered_json record) {
    Json& root = _document->root;
    const std::string name(key);
    const auto existing = root.find(name);
    std::optional<Json> previous;
    if (existing != root.end()) previous = std::move(*existing);
    root[name] = std::move(record);
    Status written = WriteDocument();
    if (written) return written;
    // The file still holds the old record, so memory must too.
    if (previous) {
        root[name] = std::move(*previous);
    } else {
        root.erase(name);
    }
    Log::Error("Could not save " + Quoted(key) + ": " + written.Message());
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
    status = Read(key, record, *serializer, object);
    if (!status) {
        Log::Error("Could not load the save: " + status.Message());
        _aside.Request(LOAD_FAILED_TAG);
    }
    return status;
}

Status SaveStore::Read(std::string_view key, const nlohmann::ordered_json& record, const SaveSerializerBase& serializer,
                       void* object) {
    if (!record.is_object()) return Status::Failure("save key " + Quoted(key) + ": expected a record");
    SaveReader reader(record, key);
    try {
        serializer.ReadObjectInto(reader, object);
    } catch (const std::exception& error) {
        return Status::Failure("save key " + Quoted(key) + ", property " + Quoted(reader.Progress().property) + ": " +
                               error.what());
    }
    const std::string& failure = reader.Progress().failure;
    return failure.empty() ? Status::Ok() : Status::Failure(failure);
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
        _aside.Cancel();
    }
    return removed;
}

}  // namespace platform
