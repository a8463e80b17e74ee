#include "game/save/SaveProperties.h"

namespace game::save {

std::optional<std::string> NullIfEmpty(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}

void ReadText(platform::SaveReader& reader, std::string& text) {
    std::optional<std::string> read;
    if (reader.ReadText(read)) text = read.value_or(std::string());
}

platform::SaveVector3 ToSave(engine::Vector3 vector) { return {vector.x, vector.y, vector.z}; }

platform::SaveQuaternion ToSave(engine::Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void ReadVector3(platform::SaveReader& reader, engine::Vector3& vector) {
    platform::SaveVector3 read;
    if (reader.ReadVector3(read)) vector = {read.x, read.y, read.z};
}

void ReadQuaternion(platform::SaveReader& reader, engine::Quaternion& rotation) {
    platform::SaveQuaternion read;
    if (!reader.ReadQuaternion(read)) return;
    // A zero quaternion is no rotation at all; stand the object upright instead.
    const bool degenerate = read.x == 0.0f && read.y == 0.0f && read.z == 0.0f && read.w == 0.0f;
    rotation = degenerate ? engine::Quaternion::Identity() : engine::Quaternion(read.x, read.y, read.z, read.w);
}

}  // namespace game::save
