/*
 * Converts between the game's value types and those the save reader and writer take. The property
 * rows call these overloads and the member's type picks which one runs, so a write and its read
 * must stay a matching pair. A read returns false when no value was taken; an accessor row then
 * skips its setter, while a plain field row ignores the result. Counts can also pass through a
 * correction that runs between the read and the setter.
 */
#include "game/save/SaveProperties.h"

#include "platform/log/Log.h"

namespace game::save {

void WriteValue(platform::SaveWriter& writer, std::string_view name, std::int32_t value) {
    writer.WriteInt(name, value);
}

void WriteValue(platform::SaveWriter& writer, std::string_view name, float value) { writer.WriteFloat(name, value); }

void WriteValue(platform::SaveWriter& writer, std::string_view name, bool value) { writer.WriteBool(name, value); }

void WriteValue(platform::SaveWriter& writer, std::string_view name, const std::string& value) {
    writer.WriteText(name, value.empty() ? std::nullopt : std::optional<std::string>(value));
}

void WriteValue(platform::SaveWriter& writer, std::string_view name, const platform::DateTime& value) {
    writer.WriteDateTime(name, value);
}

void WriteValue(platform::SaveWriter& writer, std::string_view name, engine::Vector3 value) {
    writer.WriteVector3(name, {value.x, value.y, value.z});
}

void WriteValue(platform::SaveWriter& writer, std::string_view name, engine::Quaternion value) {
    writer.WriteQuaternion(name, {value.x, value.y, value.z, value.w});
}

// This plain function is chosen over the record-array template, which fits the same type, so the
// values go out as booleans and not as records.
void WriteValue(platform::SaveWriter& writer, std::string_view name, const std::vector<bool>& values) {
    writer.WriteBoolArray(name, values);
}

void WriteValue(platform::SaveWriter& writer, std::string_view name, const std::vector<std::string>& values) {
    writer.WriteTextArray(name, values);
}

void WriteValue(platform::SaveWriter& writer, std::string_view name, const std::vector<platform::DateTime>& values) {
    writer.WriteDateTimeArray(name, values);
}

bool ReadValue(platform::SaveReader& reader, std::int32_t& value) { return reader.ReadInt(value); }

bool ReadValue(platform::SaveReader& reader, float& value) { return reader.ReadFloat(value); }

bool ReadValue(platform::SaveReader& reader, bool& value) { return reader.ReadBool(value); }

// Reading into a local first means a failed read leaves the caller's text alone, while a null that
// was read clears it.
bool ReadValue(platform::SaveReader& reader, std::string& value) {
    std::optional<std::string> read;
    if (!reader.ReadText(read)) return false;
    value = read.value_or(std::string());
    return true;
}

bool ReadValue(platform::SaveReader& reader, platform::DateTime& value) { return reader.ReadDateTime(value); }

bool ReadValue(platform::SaveReader& reader, engine::Vector3& value) {
    platform::SaveVector3 read;
    if (!reader.ReadVector3(read)) return false;
    value = {read.x, read.y, read.z};
    return true;
}

// The test is exact, so only (0, 0, 0, 0) becomes the identity; (0, 0, 0, 0.5) is passed on as
// read.
bool ReadValue(platform::SaveReader& reader, engine::Quaternion& value) {
    platform::SaveQuaternion read;
    if (!reader.ReadQuaternion(read)) return false;
    const bool degenerate = read.x == 0.0f && read.y == 0.0f && read.z == 0.0f && read.w == 0.0f;
    value = degenerate ? engine::Quaternion::Identity() : engine::Quaternion(read.x, read.y, read.z, read.w);
    return true;
}

bool ReadValue(platform::SaveReader& reader, std::vector<bool>& values) { return reader.ReadBoolArray(values); }

bool ReadValue(platform::SaveReader& reader, std::vector<std::string>& values) {
    return reader.ReadTextArray(values);
}

bool ReadValue(platform::SaveReader& reader, std::vector<platform::DateTime>& values) {
    return reader.ReadDateTimeArray(values);
}

// Runs after the value is read and relies on the reader still giving that property's name for the
// log. So -5 is logged and becomes 0, while 0 and 12 pass silently.
void AtLeastZero(platform::SaveReader& reader, std::int32_t& value) {
    if (value >= 0) return;
    platform::Log::Warning("The saved " + reader.Name() + " was " + std::to_string(value) + "; it reads as 0");
    value = 0;
}

}  // namespace game::save
