/*
 * Walks one parsed JSON object by index and converts the current property to the type the caller
 * asks for. A read checks the kind and range before it assigns, so a failed one leaves the target
 * alone and adds a message to the shared state. Nested records get a reader of their own on the
 * same state, with a longer path, so the outermost reader ends up holding the failures of the
 * whole tree. The reader points into the JSON tree without copying it, so the tree must outlive
 * the reader.
 */
#include "platform/save/SaveReader.h"

#include "platform/core/JsonReal.h"
#include "platform/save/SaveSerializer.h"
#include "platform/save/SaveSerializerRegistry.h"

#include <array>
#include <cmath>
#include <limits>

namespace platform {
using Json = nlohmann::ordered_json;
namespace {

// The value must be a JSON object, or get_ref throws; the callers that create readers check this
// first.
const Json::object_t& Members(const Json& record) { return record.get_ref<const Json::object_t&>(); }

// The ordered object is a vector underneath; its operator[] takes keys only.
const std::pair<const std::string, Json>& Member(const Json& record, std::size_t index) {
    return *(Members(record).begin() + static_cast<std::ptrdiff_t>(index));
}

// Non-finite numbers (and those past a float's range) are unreadable: no saved value is meant as one.
std::optional<float> FloatFrom(const Json& value) {
    const std::optional<double> real = RealFromJson(value);
    if (!real) return std::nullopt;
    // The range is judged after narrowing: 1e39 is finite as a double but infinite as a float, so
    // it is refused.
    const auto single = static_cast<float>(*real);
    if (!std::isfinite(single)) return std::nullopt;
    return single;
}

// The floats of a fixed-size array (3D vector, quaternion); nothing for any other value.
template <std::size_t N>
std::optional<std::array<float, N>> FloatsFrom(const Json& value) {
    // The length must match exactly: an array of four numbers is not cut down to a 3D vector.
    if (!value.is_array() || value.size() != N) return std::nullopt;
    std::array<float, N> floats{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::optional<float> element = FloatFrom(value[i]);
        if (!element) return std::nullopt;
        floats[i] = *element;
    }
    return floats;
}

std::optional<DateTime> DateTimeFrom(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return DateTime::Parse(value.get_ref<const std::string&>());
}

}  // namespace

// The outermost reader uses its own state and starts with an empty path. Because _state then
// points into the object itself, a copied reader would still refer to the first one's state.
SaveReader::SaveReader(const Json& record, std::string_view key)
    : _record(&record), _ownState{std::string(key), {}, {}}, _state(&_ownState) {}

// A nested reader borrows the state of the reader above it and leaves _ownState unused, so its
// failures join the same list. That outer reader must outlive it.
SaveReader::SaveReader(const Json& record, State& state, std::string path)
    : _record(&record), _state(&state), _path(std::move(path)) {}

// Past the last property _hasCurrent becomes false, so a read made then fails instead of taking
// the last value again.
bool SaveReader::Next() {
    if (_next >= Members(*_record).size()) {
        _hasCurrent = false;
        return false;
    }
    _current = _next++;
    _hasCurrent = true;
    // Recorded on each move so that, if a serializer throws, the store can say which property was
    // being read. With the path "player." and the name "level" it becomes "player.level".
    _state->property = _path + Name();
    return true;
}

const std::string& SaveReader::Name() const {
    // Name() returns a reference, so the empty name it gives when there is no current property has
    // to be a lasting object.
    static const std::string NONE;
    return _hasCurrent ? Member(*_record, _current).first : NONE;
}

const Json* SaveReader::Current() const { return _hasCurrent ? &Member(*_record, _current).second : nullptr; }

bool SaveReader::CurrentIsNull() const {
    const Json* value = Current();
    return value != nullptr && value->is_null();
}

// Returns false so that a read can end with "return Fail(...)". With no current property, the path
// alone stands for the place.
bool SaveReader::Fail(std::string_view expected) { return FailAt(_hasCurrent ? _path + Name() : _path, expected); }

bool SaveReader::FailAt(const std::string& property, std::string_view expected) {
    _state->failures.push_back("save key \"" + _state->key + "\", property \"" + property + "\": expected " +
                               std::string(expected) + "; it keeps its value");
    return false;
}

bool SaveReader::ReadText(std::optional<std::string>& value) {
    const Json* current = Current();
    // A null pointer means there is no current property, which is a failure; a JSON null is a
    // proper value and clears the text.
    if (current == nullptr || !(current->is_string() || current->is_null())) return Fail("text");
    value = current->is_null() ? std::nullopt : std::optional<std::string>(current->get<std::string>());
    return true;
}

bool SaveReader::ReadInt(std::int32_t& value) {
    constexpr std::int64_t LOWEST = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t HIGHEST = std::numeric_limits<std::int32_t>::max();
    const Json* current = Current();
    // is_number_integer is true for signed and unsigned integers but not for 3.0, which is stored
    // as a float and so fails here.
    if (current == nullptr || !current->is_number_integer()) return Fail("int");
    // A large unsigned number would wrap as int64, so it is tested as unsigned.
    const bool inRange = current->is_number_unsigned()
                             ? current->get<std::uint64_t>() <= static_cast<std::uint64_t>(HIGHEST)
                             : current->get<std::int64_t>() >= LOWEST && current->get<std::int64_t>() <= HIGHEST;
    if (!inRange) return Fail("int");
    value = current->get<std::int32_t>();
    return true;
}

bool SaveReader::ReadFloat(float& value) {
    const Json* current = Current();
    const std::optional<float> read = current != nullptr ? FloatFrom(*current) : std::nullopt;
    if (!read) return Fail("float");
    value = *read;
    return true;
}

bool SaveReader::ReadBool(bool& value) {
    const Json* current = Current();
    if (current == nullptr || !current->is_boolean()) return Fail("bool");
    value = current->get<bool>();
    return true;
}

bool SaveReader::ReadDateTime(DateTime& value) {
    const Json* current = Current();
    const std::optional<DateTime> read = current != nullptr ? DateTimeFrom(*current) : std::nullopt;
    if (!read) return Fail("date-time");
    value = *read;
    return true;
}

bool SaveReader::ReadVector3(SaveVector3& value) {
    const Json* current = Current();
    const auto read = current != nullptr ? FloatsFrom<3>(*current) : std::nullopt;
    if (!read) return Fail("3D vector");
    value = {(*read)[0], (*read)[1], (*read)[2]};
    return true;
}

bool SaveReader::ReadQuaternion(SaveQuaternion& value) {
    const Json* current = Current();
    const auto read = current != nullptr ? FloatsFrom<4>(*current) : std::nullopt;
    if (!read) return Fail("quaternion");
    value = {(*read)[0], (*read)[1], (*read)[2], (*read)[3]};
    return true;
}

bool SaveReader::ReadBoolArray(std::vector<bool>& values) {
    const Json* current = Current();
    if (current == nullptr || !current->is_array()) return Fail("bool array");
    // Elements are gathered in a local vector and moved out at the end, so a bad element halfway
    // leaves the caller's array as it was. The other array reads work the same way.
    std::vector<bool> read;
    for (const Json& element : *current) {
        if (!element.is_boolean()) return Fail("bool array");
        read.push_back(element.get<bool>());
    }
    values = std::move(read);
    return true;
}

bool SaveReader::ReadDateTimeArray(std::vector<DateTime>& values) {
    const Json* current = Current();
    if (current == nullptr || !current->is_array()) return Fail("date-time array");
    std::vector<DateTime> read;
    for (const Json& element : *current) {
        const std::optional<DateTime> dateTime = DateTimeFrom(element);
        if (!dateTime) return Fail("date-time array");
        read.push_back(*dateTime);
    }
    values = std::move(read);
    return true;
}

bool SaveReader::ReadTextArray(std::vector<std::string>& values) {
    const Json* current = Current();
    if (current == nullptr || !current->is_array()) return Fail("text array");
    std::vector<std::string> read;
    for (const Json& element : *current) {
        if (!element.is_string()) return Fail("text array");
        read.push_back(element.get<std::string>());
    }
    values = std::move(read);
    return true;
}

std::optional<std::size_t> SaveReader::CurrentArraySize(std::string_view expected) {
    const Json* current = Current();
    if (current == nullptr || !current->is_array()) {
        // The failure is recorded here, so a caller that gets nullopt just returns false and does
        // not report it again.
        Fail(expected);
        return std::nullopt;
    }
    return current->size();
}

bool SaveReader::ReadNested(const Json& value, std::string path, std::type_index type, void* record) {
    const SaveSerializerBase* serializer = SaveSerializerRegistry::Find(type);
    if (serializer == nullptr) {
        // Without a serializer the record is not read at all, and the message names the C++ type
        // that lacks one.
        return Fail("a record type with a save serializer, not " + SaveSerializerRegistry::TypeName(type));
    }
    SaveReader nested(value, *_state, std::move(path));
    serializer->ReadObjectInto(nested, record);
    // True means that the record was walked, not that each property in it was readable; those
    // failures are already in the shared state.
    return true;
}

bool SaveReader::ReadRecordErased(std::type_index type, void* record) {
    const Json* current = Current();
    // Null counts as success and leaves the object as it is, so it is tested before the object
    // check that would refuse it.
    if (current != nullptr && current->is_null()) return true;
    if (current == nullptr || !current->is_object()) return Fail("record");
    // The trailing dot lets the nested reader append its property names directly to the path.
    return ReadNested(*current, _path + Name() + ".", type, record);
}

void SaveReader::ReadElementErased(std::size_t index, std::type_index type, void* record) {
    // Relies on CurrentArraySize having succeeded for this property and on index being below that
    // size; neither is checked here.
    const Json& element = (*Current())[index];
    // The third element of "items" gets the path "items[2]", and a property "count" inside it is
    // reported as "items[2].count".
    const std::string path = _path + Name() + "[" + std::to_string(index) + "]";
    if (!element.is_object()) {
        FailAt(path, "record");
        return;
    }
    // The result is not needed: a failure is already recorded, and the caller keeps the element
    // either way to preserve the positions.
    ReadNested(element, path + ".", type, record);
}

}  // namespace platform
