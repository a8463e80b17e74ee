#pragma once

#include "platform/save/MostDerived.h"
#include "platform/save/SaveValues.h"
#include "platform/time/DateTime.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace platform {

// Presents the properties of one record in file order: Next() moves to a property, Name() says
// which, then one Read...() takes its value or Skip() leaves it. A value of the wrong kind (a
// non-finite number among them) is unreadable: the read returns false without touching its
// target, the failure (naming the key, the property and the kind expected) is kept for the store,
// and the properties after it are still read, so one bad value costs only itself.
class SaveReader {
public:
    SaveReader(const SaveReader&) = delete;
    SaveReader& operator=(const SaveReader&) = delete;

    // Moves to the next property; false at the end of the record.
    bool Next();
    // The current property's name.
    const std::string& Name() const;
    // Leaves the current property unread (an unknown property, or one this version ignores).
    void Skip() {}

    // Text; a null value gives nullopt.
    bool ReadText(std::optional<std::string>& value);
    // A 32-bit integer.
    bool ReadInt(std::int32_t& value);
    // A finite float; an integer in the file also reads.
    bool ReadFloat(float& value);
    bool ReadBool(bool& value);
    // The text WriteDateTime writes; any other text is the wrong kind.
    bool ReadDateTime(DateTime& value);
    bool ReadVector3(SaveVector3& value);
    bool ReadQuaternion(SaveQuaternion& value);
    bool ReadBoolArray(std::vector<bool>& values);
    bool ReadDateTimeArray(std::vector<DateTime>& values);
    bool ReadTextArray(std::vector<std::string>& values);

    // Reads a nested record into an existing object through its type's serializer; a null value
    // leaves the object as it is.
    template <class T>
    bool ReadRecordInto(T& record) {
        return ReadRecordErased(typeid(record), detail::MostDerivedAddress(record));
    }

    // Reads a new record (constructed with its defaults, then read into); null gives nullopt.
    template <class T>
    bool ReadRecord(std::optional<T>& record) {
        if (CurrentIsNull()) {
            record.reset();
            return true;
        }
        T fresh{};
        if (!ReadRecordErased(typeid(T), &fresh)) return false;
        record = std::move(fresh);
        return true;
    }

    // Reads an array of new records, element by element; null gives nullopt. An element that is
    // no record is a failure and stays a new record, so the others keep their places.
    template <class T>
    bool ReadRecordArray(std::optional<std::vector<T>>& records) {
        if (CurrentIsNull()) {
            records.reset();
            return true;
        }
        const std::optional<std::size_t> count = CurrentArraySize("record array");
        if (!count) return false;
        std::vector<T> read;
        read.reserve(*count);
        for (std::size_t i = 0; i < *count; ++i) {
            T element{};
            ReadElementErased(i, typeid(T), &element);
            read.push_back(std::move(element));
        }
        records = std::move(read);
        return true;
    }

private:
    friend class SaveStore;

    struct State {
        std::string key;
        std::string property;
        std::vector<std::string> failures;
    };

    SaveReader(const nlohmann::ordered_json& record, std::string_view key);
    SaveReader(const nlohmann::ordered_json& record, State& state, std::string path);

    const State& Progress() const { return *_state; }
    // The current value, or null when there is none.
    const nlohmann::ordered_json* Current() const;
    bool CurrentIsNull() const;
    // Notes that the current property is not of the kind expected; always false.
    bool Fail(std::string_view expected);
    bool FailAt(const std::string& property, std::string_view expected);
    std::optional<std::size_t> CurrentArraySize(std::string_view expected);
    bool ReadRecordErased(std::type_index type, void* record);
    void ReadElementErased(std::size_t index, std::type_index type, void* record);
    // Reads `value` (an object) into `record`; `path` names it in messages.
    bool ReadNested(const nlohmann::ordered_json& value, std::string path, std::type_index type, void* record);

    const nlohmann::ordered_json* _record;
    State _ownState;
    State* _state;
    std::string _path;
    std::size_t _next = 0;
    std::size_t _current = 0;
    bool _hasCurrent = false;
};

}  // namespace platform
