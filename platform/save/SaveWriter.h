#pragma once

#include "platform/save/MostDerived.h"
#include "platform/save/SaveValues.h"
#include "platform/time/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace platform {

// Appends the named properties of one record, in the order written, as JSON text: no tree is
// built, so a save costs what its text costs. Names are unique within a record. A nested record
// is written by the serializer registered for its dynamic type.
class SaveWriter {
public:
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Text; nullopt writes null.
    void WriteText(std::string_view name, const std::optional<std::string>& value);
    // A 32-bit integer; enumerations go as their numbers.
    void WriteInt(std::string_view name, std::int32_t value);
    // A float, kept as the shortest text that reads back the same. A non-finite one is left out
    // (noted for the store's log), so the property reads back as absent.
    void WriteFloat(std::string_view name, float value);
    void WriteBool(std::string_view name, bool value);
    // "YYYY-MM-DDTHH:MM:SS", local and naive.
    void WriteDateTime(std::string_view name, const DateTime& value);
    // [x, y, z] and [x, y, z, w]; left out when any element is not finite.
    void WriteVector3(std::string_view name, const SaveVector3& value);
    void WriteQuaternion(std::string_view name, const SaveQuaternion& value);
    void WriteBoolArray(std::string_view name, const std::vector<bool>& values);
    void WriteDateTimeArray(std::string_view name, const std::vector<DateTime>& values);
    void WriteTextArray(std::string_view name, const std::vector<std::string>& values);

    // A nested record through its type's serializer; null writes null.
    template <class T>
    void WriteRecord(std::string_view name, const T* record) {
        if (record == nullptr) {
            WriteNull(name);
            return;
        }
        WriteRecordErased(name, typeid(*record), detail::MostDerivedAddress(*record));
    }

    // An array of records, element by element through the element type's serializer; null writes null.
    template <class T>
    void WriteRecordArray(std::string_view name, const std::vector<T>* records) {
        if (records == nullptr) {
            WriteNull(name);
            return;
        }
        WriteRecordArrayErased(name, typeid(T), records->size(),
                               [records](std::size_t index) -> const void* { return &(*records)[index]; });
    }

private:
    friend class SaveStore;

    struct State {
        std::string key;
        std::string failure;
        std::vector<std::string> omissions;
    };

    // Writes the properties of one record into `text`, which the caller braces.
    SaveWriter(std::string& text, std::string_view key);
    SaveWriter(std::string& text, State& state, std::string path);

    const std::string& Failure() const { return _state->failure; }
    // The properties left out, each with why.
    const std::vector<std::string>& Omissions() const { return _state->omissions; }
    // Whether all of `elements` are finite; a property that is not is noted and left out.
    bool Finite(std::string_view name, std::initializer_list<float> elements);
    void WriteNull(std::string_view name);
    void WriteRecordErased(std::string_view name, std::type_index type, const void* record);
    void WriteRecordArrayErased(std::string_view name, std::type_index elementType, std::size_t count,
                                const std::function<const void*(std::size_t)>& element);
    // Appends a braced record; false (with the failure kept, and nothing appended) when its type
    // has no serializer.
    bool WriteNested(const std::string& path, std::type_index type, const void* record);
    // Starts the property `name`: the separator and the quoted name; the value follows.
    void Name(std::string_view name);

    std::string* _text;
    State _ownState;
    State* _state;
    std::string _path;
    bool _empty = true;
};

}  // namespace platform
