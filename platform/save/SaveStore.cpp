/*
 * Keeps a save file in memory as one JSON text per key and turns objects into those texts and back
 * through registered serializers. Saving has two steps: staging serializes an object into a
 * separate document, and Commit merges what is staged and writes the whole file once. Loads, key
 * checks and commits first call Refresh, which reads the file again when its stamp has changed. A
 * file or record that could not be read is marked for an aside copy, which has to succeed before
 * the next commit writes.
 */
#include "platform/save/SaveStore.h"

#include "platform/core/JsonParse.h"
#include "platform/core/JsonText.h"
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

std::string Quoted(std::string_view text) { return std::string("\"").append(text).append("\""); }

}  // namespace

// The file's records as JSON text, in file order: a write joins them, a load parses one.
struct SaveStore::Document {
    std::vector<std::pair<std::string, std::string>> records;

    // The returned pointer goes stale once a record is added or erased, since the vector may move
    // its elements.
    std::string* Find(std::string_view key) {
        for (auto& [name, text] : records) {
            if (name == key) return &text;
        }
        return nullptr;
    }
    // A known key keeps its place in the file and a new one goes to the end, so saving does not
    // reorder records.
    void Put(std::string key, std::string text) {
        if (std::string* existing = Find(key)) {
            *existing = std::move(text);
        } else {
            records.emplace_back(std::move(key), std::move(text));
        }
    }
    void Erase(std::string_view key) {
        std::erase_if(records, [key](const auto& record) { return record.first == key; });
    }
    // The whole file: one record a line.
    std::string Joined() const {
        std::string text = "{";
        for (const auto& [key, record] : records) {
            // Size 1 means that just the opening brace is there, so the first record gets no
            // comma. Records a and b come out as {, "a": ..., then "b": ... and } on separate
            // lines; no records give just the two braces.
            text += text.size() > 1 ? ",\n" : "\n";
            AppendJsonString(text, key);
            text += ": ";
            text += record;
        }
        return text + "\n}\n";
    }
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

// Defined here because unique_ptr needs the complete Document type to delete it.
SaveStore::~SaveStore() = default;

void SaveStore::Refresh() {
    const std::optional<FileStamp> stamp = Files::Stamp(_file);
    // An absent file has an empty stamp, which would equal a fresh _stamp, so _read tells "not
    // read yet" from "read and absent".
    if (_read && stamp == _stamp) return;
    _document->records.clear();
    // The stamp was taken before the read, so a change made in between leaves an older stamp here
    // and the next Refresh reads again.
    _stamp = stamp;
    _read = true;
    if (!stamp) return;
    const FileRead read = Files::Read(_file);
    if (read.fault == ReadFault::NotRegularFile) return SetUnreadable("is not a regular file");
    if (read.fault == ReadFault::TooLarge) return SetUnreadable("is larger than a save can be");
    if (!read.bytes) {
        // The file vanished after it was stamped; that is treated like an absent file, with no
        // warning and no aside copy.
        if (read.fault == ReadFault::Absent) return;
        // Perhaps passing; try again next time, and never write over what could not be read.
        Log::Error("Could not read the save file " + _file.string());
        // Clearing _read makes the next Refresh try again even if the stamp is the same.
        _read = false;
        _aside.Request(UNREADABLE_TAG);
        return;
    }
    const Json parsed = ParseBounded<Json>(*read.bytes);
    if (parsed.is_discarded() || !parsed.is_object()) return SetUnreadable("is not a readable save");
    // Within the depth limit, so the dump of each record is bounded too.
    for (const auto& [key, record] : parsed.items()) {
        // An indent of -1 dumps the record on a single line, which keeps the one-record-a-line
        // layout of Joined.
        _document->records.emplace_back(key, record.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}

void SaveStore::SetUnreadable(std::string_view why) {
    Log::Error("The save file " + _file.string() + " " + std::string(why) + "; starting from no saved data");
    _aside.Request(UNREADABLE_TAG);
    [[maybe_unused]] const Status kept = _aside.Make();  // a failure is retried before the next write
    // Stamped again after the copy step, so that the next Refresh compares with the file as it is
    // now and does not report the same fault again while nothing changes.
    _stamp = Files::Stamp(_file);
}

Status SaveStore::WriteDocument() {
    Status written = Files::WriteAtomic(_file, _document->Joined());
    if (written) {
        // Taking the stamp of our own write stops the next Refresh from reading back what memory
        // already holds.
        _stamp = Files::Stamp(_file);
        ++_writeCount;
    }
    return written;
}

// The result is null exactly when status is a failure, so callers test status and then use the
// pointer freely.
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
    std::string record = "{";
    SaveWriter writer(record, key);
    try {
        serializer->WriteObject(writer, object);
        // The closing brace is added after the serializer returns; if it throws, the partial text
        // is dropped with this local string.
        record += '}';
    } catch (const std::exception& error) {
        status = Status::Failure("save key " + Quoted(key) + ": " + error.what());
    }
    // The writer can report a failure without throwing, so it is asked as well. An exception's
    // message takes precedence.
    if (status && !writer.Failure().empty()) status = Status::Failure(writer.Failure());
    if (!status) {
        Log::Error("Could not save " + Quoted(key) + ": " + status.Message());
        return status;
    }
    for (const std::string& omission : writer.Omissions()) Log::Warning("Saving " + omission);
    // Reached on success alone, so a failed attempt leaves an earlier staged record for the key in
    // place. Staging a key twice before a commit keeps the later text.
    _staged->Put(std::string(key), std::move(record));
    return status;
}

Status SaveStore::Commit() {
    if (_staged->records.empty()) return Status::Ok();
    // Refreshing before the merge keeps records that something else wrote to the file since the
    // last read; otherwise this write would put the old ones back.
    Refresh();
    // Any requested copy is made before the file is replaced, and if that fails nothing is
    // written.
    Status status = _aside.Make();
    if (status) status = WriteStaged();
    if (!status) {
        std::string keys;
        for (const auto& [key, record] : _staged->records) keys += (keys.empty() ? "" : ", ") + key;
        Log::Error("Could not save " + keys + ": " + status.Message());
    }
    // Cleared after a failure too, so a caller that wants to retry has to stage its objects again.
    _staged->records.clear();
    return status;
}

Status SaveStore::WriteStaged() {
    // What each staged key held before, so a failed write leaves memory matching the file.
    std::vector<std::pair<std::string, std::optional<std::string>>> previous;
    for (auto& [key, record] : _staged->records) {
        std::string* existing = _document->Find(key);
        previous.emplace_back(key, existing ? std::optional<std::string>(std::move(*existing)) : std::nullopt);
        // The text is moved out of the staged document, but its key stays, because Commit lists
        // the keys if the write fails.
        _document->Put(key, std::move(record));
    }
    Status written = WriteDocument();
    if (written) return written;
    // Undoes the merge. If the file held a and b, and b and c were staged, b gets its old text
    // back and c is erased, while a was not touched.
    for (auto& [key, record] : previous) {
        if (record) {
            _document->Put(key, std::move(*record));
        } else {
            _document->Erase(key);
        }
    }
    return written;
}

Status SaveStore::LoadErased(std::string_view key, std::type_index type, void* object) {
    Status status = Status::Ok();
    const SaveSerializerBase* serializer = FindSerializer(key, type, status);
    if (!status) return status;
    Refresh();
    const std::string* text = _document->Find(key);
    // A missing key is returned as a failure but not logged, and the object is left unchanged.
    if (!text) return Status::Failure("save key " + Quoted(key) + " is not in the save file");
    // Parsed into a tree of its own, so a setter that saves while the record is read cannot pull
    // it from under the reader. Every text here was written or checked by this store.
    const Json record = ParseBounded<Json>(*text);
    const std::vector<std::string> failures = Read(key, record, *serializer, object);
    if (failures.empty()) return Status::Ok();
    for (const std::string& failure : failures) Log::Error("Could not load the save: " + failure);
    // The next commit may overwrite values that could not be read here, so a copy of the file is
    // requested first.
    _aside.Request(LOAD_FAILED_TAG);
    // The caller gets the first failure while the log has them all. Properties that did read have
    // already been set in the object.
    return Status::Failure(failures.front());
}

std::vector<std::string> SaveStore::Read(std::string_view key, const nlohmann::ordered_json& record,
                                         const SaveSerializerBase& serializer, void* object) {
    // Refresh accepts any JSON value under a key, so an entry such as "a": 5 gets this far and is
    // refused here, before a reader is made.
    if (!record.is_object()) return {"save key " + Quoted(key) + ": expected a record"};
    SaveReader reader(record, key);
    try {
        serializer.ReadObjectInto(reader, object);
    } catch (const std::exception& error) {
        // Failures noted before the exception are kept, and the exception is added last with the
        // property the reader had reached.
        std::vector<std::string> failures = reader.Progress().failures;
        failures.push_back("save key " + Quoted(key) + ", property " + Quoted(reader.Progress().property) + ": " +
                           error.what());
        return failures;
    }
    return reader.Progress().failures;
}

// Looks at the file's records alone: a key that is staged but not committed does not count.
bool SaveStore::KeyExists(std::string_view key) {
    Refresh();
    return _document->Find(key) != nullptr;
}

bool SaveStore::FileExists() const { return Files::Exists(_file); }

Status SaveStore::DeleteFile() {
    Status removed = Files::Remove(_file);
    if (removed) {
        // Memory is cleared just when the removal succeeded. An empty stamp with _read set is the
        // state Refresh reaches for an absent file, so nothing is read again until a file appears.
        _document->records.clear();
        _stamp.reset();
        _read = true;
        // Staged records go as well, so a later Commit cannot bring the file back with data staged
        // before the deletion.
        _staged->records.clear();
        _aside.Cancel();
    }
    return removed;
}

}  // namespace platform
