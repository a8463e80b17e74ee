/*
 * Appends a record's properties straight to the caller's JSON text, keeping no copy of the values.
 * A property with a non-finite float is rejected before its name goes out and is noted as an
 * omission. A nested record without a serializer has its text cut back to where the property
 * began, and a failure is kept. Nested writers append to the same text and report into the
 * outermost writer's state, but have their own path and separator flag.
 */
#include "platform/save/SaveWriter.h"

#include "platform/core/JsonText.h"
#include "platform/save/SaveSerializer.h"
#include "platform/save/SaveSerializerRegistry.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace platform {
namespace {

// The shortest text that reads back as the same float, so 0.1f is kept as 0.1, not 0.100000001;
// a whole number keeps its ".0" so the file shows a float. Only finite floats come here.
void AppendFloat(std::string& text, float value) {
    // The shortest form of a float needs far fewer than 32 characters, so the conversion's error
    // code is not looked at.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    const std::string_view number(digits, static_cast<std::size_t>(written.ptr - digits));
    text += number;
    // 2.0f comes out as "2" and becomes "2.0"; 100000.0f comes out as "1e+05", which already reads
    // as a float and must not get a suffix.
    if (number.find_first_of(".e") == std::string_view::npos) text += ".0";
}

// [a, b, c] of any element kind.
template <class Values, class AppendOne>
void AppendArray(std::string& text, const Values& values, AppendOne&& appendOne) {
    text += '[';
    bool first = true;
    for (const auto& value : values) {
        if (!first) text += ", ";
        appendOne(text, value);
        first = false;
    }
    text += ']';
}

}  // namespace

// _state points into this same object, so a copied writer would report into the one it was copied
// from; the class deletes copying for that reason.
SaveWriter::SaveWriter(std::string& text, std::string_view key)
    : _text(&text), _ownState{std::string(key), {}, {}}, _state(&_ownState) {}

// For a nested record: _state is the outer writer's, which must outlive this one, and _ownState
// stays unused. _empty starts true again, so the first property after the new brace gets no comma.
SaveWriter::SaveWriter(std::string& text, State& state, std::string path)
    : _text(&text), _state(&state), _path(std::move(path)) {}

void SaveWriter::Name(std::string_view name) {
    if (!_empty) *_text += ", ";
    _empty = false;
    AppendJsonString(*_text, name);
    *_text += ": ";
}

// Must run before Name, so that a rejected property leaves neither a separator nor a name in the
// text. The note carries the full path: path "items[2]." and name "speed" give "items[2].speed".
bool SaveWriter::Finite(std::string_view name, std::initializer_list<float> elements) {
    for (const float element : elements) {
        if (!std::isfinite(element)) {
            _state->omissions.push_back("save key \"" + _state->key + "\", property \"" + _path + std::string(name) +
                                        "\": not a finite number; left out");
            return false;
        }
    }
    return true;
}

void SaveWriter::WriteNull(std::string_view name) {
    Name(name);
    *_text += "null";
}

void SaveWriter::WriteText(std::string_view name, const std::optional<std::string>& value) {
    if (!value) return WriteNull(name);
    Name(name);
    AppendJsonString(*_text, *value);
}

void SaveWriter::WriteInt(std::string_view name, std::int32_t value) {
    Name(name);
    *_text += std::to_string(value);
}

void SaveWriter::WriteFloat(std::string_view name, float value) {
    if (!Finite(name, {value})) return;
    Name(name);
    AppendFloat(*_text, value);
}

void SaveWriter::WriteBool(std::string_view name, bool value) {
    Name(name);
    *_text += value ? "true" : "false";
}

void SaveWriter::WriteDateTime(std::string_view name, const DateTime& value) {
    Name(name);
    AppendJsonString(*_text, value.ToString());
}

void SaveWriter::WriteVector3(std::string_view name, const SaveVector3& value) {
    if (!Finite(name, {value.x, value.y, value.z})) return;
    Name(name);
    AppendArray(*_text, std::initializer_list<float>{value.x, value.y, value.z}, AppendFloat);
}

void SaveWriter::WriteQuaternion(std::string_view name, const SaveQuaternion& value) {
    if (!Finite(name, {value.x, value.y, value.z, value.w})) return;
    Name(name);
    AppendArray(*_text, std::initializer_list<float>{value.x, value.y, value.z, value.w}, AppendFloat);
}

void SaveWriter::WriteBoolArray(std::string_view name, const std::vector<bool>& values) {
    Name(name);
    AppendArray(*_text, values, [](std::string& text, bool value) { text += value ? "true" : "false"; });
}

void SaveWriter::WriteDateTimeArray(std::string_view name, const std::vector<DateTime>& values) {
    Name(name);
    AppendArray(*_text, values, [](std::string& text, const DateTime& value) { AppendJsonString(text, value.ToString()); });
}

void SaveWriter::WriteTextArray(std::string_view name, const std::vector<std::string>& values) {
    Name(name);
    AppendArray(*_text, values, [](std::string& text, const std::string& value) { AppendJsonString(text, value); });
}

// True means that this record's own type had a serializer. A record deeper inside may still have
// failed, which shows only in the shared failure, so the caller of the outermost writer has to
// check that.
bool SaveWriter::WriteNested(const std::string& path, std::type_index type, const void* record) {
    const SaveSerializerBase* serializer = SaveSerializerRegistry::Find(type);
    if (serializer == nullptr) {
        // The first failure is kept; later ones do not overwrite it.
        if (_state->failure.empty()) {
            _state->failure = "save key \"" + _state->key + "\", property \"" + path +
                              "\": no save serializer for " + SaveSerializerRegistry::TypeName(type);
        }
        return false;
    }
    *_text += '{';
    SaveWriter nested(*_text, *_state, path + ".");
    serializer->WriteObject(nested, record);
    *_text += '}';
    return true;
}

void SaveWriter::WriteRecordErased(std::string_view name, std::type_index type, const void* record) {
    // Both values are taken before Name changes them. With 6 characters already written, a failure
    // cuts the text back to 6, which removes the comma and the name too.
    const std::size_t start = _text->size();
    const bool wasEmpty = _empty;
    Name(name);
    if (WriteNested(_path + std::string(name), type, record)) return;
    // No serializer: the property is not written at all (the store refuses the record anyway).
    _text->resize(start);
    // Without this, a failed first property would leave the next one starting with a comma right
    // after the brace.
    _empty = wasEmpty;
}

void SaveWriter::WriteRecordArrayErased(std::string_view name, std::type_index elementType, std::size_t count,
                                        const std::function<const void*(std::size_t)>& element) {
    const std::size_t start = _text->size();
    const bool wasEmpty = _empty;
    Name(name);
    *_text += '[';
    // An empty vector skips the loop and gives "[]". One element without a serializer drops the
    // whole property, including the elements already appended.
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) *_text += ", ";
        const std::string path = _path + std::string(name) + "[" + std::to_string(i) + "]";
        if (!WriteNested(path, elementType, element(i))) {
            _text->resize(start);
            _empty = wasEmpty;
            return;
        }
    }
    *_text += ']';
}

}  // namespace platform
