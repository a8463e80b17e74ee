#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "platform/save/SaveReader.h"
#include "platform/save/SaveSerializer.h"
#include "platform/save/SaveWriter.h"
#include "platform/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace game::save {

// One property of a record: its name, how it is written and how it is read. A record's table of
// these drives both directions, so the write order and the reading rules cannot drift apart.
template <class T>
struct Property {
    std::string_view name;
    void (*write)(platform::SaveWriter& writer, std::string_view name, const T& object);
    void (*read)(platform::SaveReader& reader, T& object);
};

// Walks the properties present in file order: the known ones are read into the object, the rest
// skipped; a property that is absent leaves its member as it was.
template <class T>
void ReadProperties(platform::SaveReader& reader, T& object, std::span<const Property<T>> properties) {
    while (reader.Next()) {
        const Property<T>* known = nullptr;
        for (const Property<T>& property : properties) {
            if (property.name == reader.Name()) known = &property;
        }
        if (known) {
            known->read(reader, object);
        } else {
            reader.Skip();
        }
    }
}

// A serializer whose record is its property table: written in the table's order, read by name.
template <class T>
class PropertySerializer : public platform::SaveSerializer<T> {
public:
    void Write(platform::SaveWriter& writer, const T& object) const final {
        for (const Property<T>& property : _properties) property.write(writer, property.name, object);
    }
    void ReadInto(platform::SaveReader& reader, T& object) const final { ReadProperties(reader, object, _properties); }

protected:
    explicit PropertySerializer(std::span<const Property<T>> properties) : _properties(properties) {}

private:
    std::span<const Property<T>> _properties;
};

// --- Value kinds: how each member type is written and read ----------------------------------------
// Texts that may be null are empty in memory: empty writes null, null reads back empty.

void WriteValue(platform::SaveWriter& writer, std::string_view name, std::int32_t value);
void WriteValue(platform::SaveWriter& writer, std::string_view name, float value);
void WriteValue(platform::SaveWriter& writer, std::string_view name, bool value);
void WriteValue(platform::SaveWriter& writer, std::string_view name, const std::string& value);
void WriteValue(platform::SaveWriter& writer, std::string_view name, const platform::DateTime& value);
void WriteValue(platform::SaveWriter& writer, std::string_view name, engine::Vector3 value);
void WriteValue(platform::SaveWriter& writer, std::string_view name, engine::Quaternion value);
void WriteValue(platform::SaveWriter& writer, std::string_view name, const std::vector<bool>& values);
void WriteValue(platform::SaveWriter& writer, std::string_view name, const std::vector<std::string>& values);
void WriteValue(platform::SaveWriter& writer, std::string_view name, const std::vector<platform::DateTime>& values);

bool ReadValue(platform::SaveReader& reader, std::int32_t& value);
bool ReadValue(platform::SaveReader& reader, float& value);
bool ReadValue(platform::SaveReader& reader, bool& value);
bool ReadValue(platform::SaveReader& reader, std::string& value);
bool ReadValue(platform::SaveReader& reader, platform::DateTime& value);
bool ReadValue(platform::SaveReader& reader, engine::Vector3& value);
// A zero quaternion is no rotation at all; it reads as upright.
bool ReadValue(platform::SaveReader& reader, engine::Quaternion& value);
bool ReadValue(platform::SaveReader& reader, std::vector<bool>& values);
bool ReadValue(platform::SaveReader& reader, std::vector<std::string>& values);
bool ReadValue(platform::SaveReader& reader, std::vector<platform::DateTime>& values);

// Enumerations go as their numbers, stored unchanged (no range check).
template <class E>
    requires std::is_enum_v<E>
void WriteValue(platform::SaveWriter& writer, std::string_view name, E value) {
    writer.WriteInt(name, static_cast<std::int32_t>(value));
}
template <class E>
    requires std::is_enum_v<E>
bool ReadValue(platform::SaveReader& reader, E& value) {
    std::int32_t number = 0;
    if (!reader.ReadInt(number)) return false;
    value = static_cast<E>(number);
    return true;
}

namespace detail {
template <class V>
inline constexpr bool IS_VECTOR = false;
template <class V>
inline constexpr bool IS_VECTOR<std::vector<V>> = true;
}  // namespace detail

// A nested record (any other class), through its own serializer.
template <class R>
concept Record = std::is_class_v<R> && !detail::IS_VECTOR<R>;

template <Record R>
void WriteValue(platform::SaveWriter& writer, std::string_view name, const R& record) {
    writer.WriteRecord(name, &record);
}
template <Record R>
bool ReadValue(platform::SaveReader& reader, R& record) {
    return reader.ReadRecordInto(record);
}

// A record array; a null array reads as an empty list.
template <class R>
void WriteValue(platform::SaveWriter& writer, std::string_view name, const std::vector<R>& records) {
    writer.WriteRecordArray(name, &records);
}
template <class R>
bool ReadValue(platform::SaveReader& reader, std::vector<R>& records) {
    std::optional<std::vector<R>> read;
    if (!reader.ReadRecordArray(read)) return false;
    records = read ? std::move(*read) : std::vector<R>{};
    return true;
}

// A record, or a record array, that may be written as null.
template <Record R>
void WriteNullable(platform::SaveWriter& writer, std::string_view name, const R* record) {
    writer.WriteRecord(name, record);
}
template <class R>
void WriteNullable(platform::SaveWriter& writer, std::string_view name, const std::vector<R>* records) {
    writer.WriteRecordArray(name, records);
}

// --- Rows ------------------------------------------------------------------------------------------

namespace detail {

template <class T, class V>
T OwnerOfMember(V T::*);
template <class T, class V>
V ValueOfMember(V T::*);
template <class T, class A>
T OwnerOfSetter(void (T::*)(A));

// Leaves the value read as it is.
inline constexpr std::nullptr_t UNCHANGED = nullptr;

template <auto Adjust, class V>
void Apply(platform::SaveReader& reader, V& value) {
    if constexpr (!std::is_null_pointer_v<decltype(Adjust)>) Adjust(reader, value);
}

}  // namespace detail

// A member written and read as it stands.
template <auto Member>
constexpr auto Field(std::string_view name) {
    using T = decltype(detail::OwnerOfMember(Member));
    return Property<T>{name,
                       [](platform::SaveWriter& writer, std::string_view n, const T& object) {
                           WriteValue(writer, n, object.*Member);
                       },
                       [](platform::SaveReader& reader, T& object) { ReadValue(reader, object.*Member); }};
}

// A member written only when it is 0 or more: below that it means "not used", which the record
// keeps by leaving the property out.
template <auto Member>
constexpr auto FieldWhenUsed(std::string_view name) {
    using T = decltype(detail::OwnerOfMember(Member));
    return Property<T>{name,
                       [](platform::SaveWriter& writer, std::string_view n, const T& object) {
                           if (object.*Member >= 0) WriteValue(writer, n, object.*Member);
                       },
                       [](platform::SaveReader& reader, T& object) { ReadValue(reader, object.*Member); }};
}

// A record or record array written as null while `IsNull` holds for its owner (an empty pet
// slot's transform and countdowns); a null read leaves the member as it is.
template <auto Member, auto IsNull>
constexpr auto FieldNullWhen(std::string_view name) {
    using T = decltype(detail::OwnerOfMember(Member));
    return Property<T>{name,
                       [](platform::SaveWriter& writer, std::string_view n, const T& object) {
                           WriteNullable(writer, n, (object.*IsNull)() ? nullptr : &(object.*Member));
                       },
                       [](platform::SaveReader& reader, T& object) { ReadValue(reader, object.*Member); }};
}

// A property written from the owner's getter and read through its setter, which applies it at
// once (raising a channel, spawning objects, moving doors) when the property is met. `Adjust`,
// when given, mends a value that was read (`void(SaveReader&, V&)`) before the setter sees it.
template <auto Get, auto Set, auto Adjust = detail::UNCHANGED>
constexpr auto Accessor(std::string_view name) {
    using T = decltype(detail::OwnerOfSetter(Set));
    using V = std::remove_cvref_t<decltype((std::declval<const T&>().*Get)())>;
    return Property<T>{name,
                       [](platform::SaveWriter& writer, std::string_view n, const T& object) {
                           WriteValue(writer, n, (object.*Get)());
                       },
                       [](platform::SaveReader& reader, T& object) {
                           // From the current value, so a nested property that cannot be read keeps it.
                           V value = (object.*Get)();
                           if (!ReadValue(reader, value)) return;
                           detail::Apply<Adjust>(reader, value);
                           (object.*Set)(value);
                       }};
}

// Counts (coins, diamonds) below 0 read as 0, with a log line naming the property.
void AtLeastZero(platform::SaveReader& reader, std::int32_t& value);

}  // namespace game::save
