#include "platform/save/SaveWriter.h"

#include "platform/core/JsonReal.h"
#include "platform/save/SaveSerializer.h"
#include "platform/save/SaveSerializerRegistry.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace platform {
using Json = nlohmann::ordered_json;
namespace {

// The shortest text that reads back as the same float, so 0.1f is kept as 0.1, not 0.100000001.
Json FloatToJson(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    if (written.ec == std::errc()) std::from_chars(text, written.ptr, shortest);
    return RealToJson(shortest);
}

}  // namespace

SaveWriter::SaveWriter(Json& record, std::string_view key)
    : _record(&record), _ownState{std::string(key), {}}, _state(&_ownState) {}

SaveWriter::SaveWriter(Json& record, State& state, std::string path)
    : _record(&record), _state(&state), _path(std::move(path)) {}

void SaveWriter::Put(std::string_view name, Json value) { (*_record)[std::string(name)] = std::move(value); }

void SaveWriter::WriteNull(std::string_view name) { Put(name, nullptr); }

void SaveWriter::WriteText(std::string_view name, const std::optional<std::string>& value) {
    Put(name, value ? Json(*value) : Json(nullptr));
}

void SaveWriter::WriteInt(std::string_view name, std::int32_t value) { Put(name, value); }

void SaveWriter::PutFinite(std::string_view name, std::initializer_list<float> elements, Json value) {
    for (const float element : elements) {
        if (!std::isfinite(element)) {
            _state->omissions.push_back("save key \"" + _state->key + "\", property \"" + _path + std::string(name) +
                                        "\": not a finite number; left out");
            return;
        }
    }
    Put(name, std::move(value));
}

void SaveWriter::WriteFloat(std::string_view name, float value) { PutFinite(name, {value}, FloatToJson(value)); }

void SaveWriter::WriteBool(std::string_view name, bool value) { Put(name, value); }

void SaveWriter::WriteDateTime(std::string_view name, const DateTime& value) { Put(name, value.ToString()); }

void SaveWriter::WriteVector3(std::string_view name, const SaveVector3& value) {
    PutFinite(name, {value.x, value.y, value.z},
              Json::array({FloatToJson(value.x), FloatToJson(value.y), FloatToJson(value.z)}));
}

void SaveWriter::WriteQuaternion(std::string_view name, const SaveQuaternion& value) {
    PutFinite(name, {value.x, value.y, value.z, value.w},
              Json::array({FloatToJson(value.x), FloatToJson(value.y), FloatToJson(value.z), FloatToJson(value.w)}));
}

void SaveWriter::WriteBoolArray(std::string_view name, const std::vector<bool>& values) {
    Json array = Json::array();
    for (const bool value : values) array.push_back(value);
    Put(name, std::move(array));
}

void SaveWriter::WriteDateTimeArray(std::string_view name, const std::vector<DateTime>& values) {
    Json array = Json::array();
    for (const DateTime& value : values) array.push_back(value.ToString());
    Put(name, std::move(array));
}

void SaveWriter::WriteTextArray(std::string_view name, const std::vector<std::string>& values) {
    Put(name, Json(values));
}

bool SaveWriter::WriteNested(Json& target, const std::string& path, std::type_index type, const void* record) {
    const SaveSerializerBase* serializer = SaveSerializerRegistry::Find(type);
    if (serializer == nullptr) {
        if (_state->failure.empty()) {
            _state->failure = "save key \"" + _state->key + "\", property \"" + path +
                              "\": no save serializer for " + SaveSerializerRegistry::TypeName(type);
        }
        return false;
    }
    target = Json::object();
    SaveWriter nested(target, *_state, path + ".");
    serializer->WriteObject(nested, record);
    return true;
}

void SaveWriter::WriteRecordErased(std::string_view name, std::type_index type, const void* record) {
    Json nested;
    if (WriteNested(nested, _path + std::string(name), type, record)) Put(name, std::move(nested));
}

void SaveWriter::WriteRecordArrayErased(std::string_view name, std::type_index elementType, std::size_t count,
                                        const std::function<const void*(std::size_t)>& element) {
    Json array = Json::array();
    for (std::size_t i = 0; i < count; ++i) {
        Json nested;
        const std::string path = _path + std::string(name) + "[" + std::to_string(i) + "]";
        if (!WriteNested(nested, path, elementType, element(i))) return;
        array.push_back(std::move(nested));
    }
    Put(name, std::move(array));
}

}  // namespace platform
