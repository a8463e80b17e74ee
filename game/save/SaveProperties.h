#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "platform/save/SaveReader.h"
#include "platform/save/SaveWriter.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game::save {

// How a record's reader takes one property it knows.
template <class T>
struct PropertyRead {
    std::string_view name;
    void (*read)(platform::SaveReader& reader, T& object);
};

// Walks the properties present in file order: the known ones are read into the object, the rest
// skipped; a property that is absent leaves its member as it was.
template <class T>
void ReadProperties(platform::SaveReader& reader, T& object, std::span<const PropertyRead<T>> properties) {
    while (reader.Next()) {
        const PropertyRead<T>* known = nullptr;
        for (const PropertyRead<T>& property : properties) {
            if (property.name == reader.Name()) known = &property;
        }
        if (known) {
            known->read(reader, object);
        } else {
            reader.Skip();
        }
    }
}

// Texts that may be null are empty in memory: empty writes null, null reads back empty.
std::optional<std::string> NullIfEmpty(const std::string& text);
void ReadText(platform::SaveReader& reader, std::string& text);

platform::SaveVector3 ToSave(engine::Vector3 vector);
platform::SaveQuaternion ToSave(engine::Quaternion rotation);
void ReadVector3(platform::SaveReader& reader, engine::Vector3& vector);
void ReadQuaternion(platform::SaveReader& reader, engine::Quaternion& rotation);

// An int property into an enumeration, stored unchanged (no range check).
template <class E>
void ReadEnum(platform::SaveReader& reader, E& value) {
    std::int32_t number = 0;
    if (reader.ReadInt(number)) value = static_cast<E>(number);
}

// A record array; a null array reads as an empty list.
template <class T>
void ReadRecordList(platform::SaveReader& reader, std::vector<T>& list) {
    std::optional<std::vector<T>> read;
    if (reader.ReadRecordArray(read)) list = read ? std::move(*read) : std::vector<T>{};
}

}  // namespace game::save
