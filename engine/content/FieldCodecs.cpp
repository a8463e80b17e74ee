/*
 * Turns JSON values into typed C++ values, and ends the load through the context's Fail when a
 * value does not fit. ReadFields drives the work: for each key of an object it finds the field,
 * points the context at it, lets the field's codec write into the member and then applies the
 * field's limits. Object references are the exception to reading at once, since they are queued in
 * the context and assigned when it resolves them. Fail throws, so code below a failed test can
 * rely on the test having passed.
 */
#include "engine/content/FieldCodec.h"

#include "engine/content/AssetDatabase.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace json {
bool IsArray(const Json& value) { return value.is_array(); }
bool IsObject(const Json& value) { return value.is_object(); }
bool IsNull(const Json& value) { return value.is_null(); }
size_t Size(const Json& value) { return value.size(); }
const Json& At(const Json& array, size_t index) { return array.at(index); }

// A value that is not an object gives null just like a missing key, so callers can probe a
// description before they have checked its kind. The pointer leads into the document and lasts
// only as long as that does.
const Json* Member(const Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

void ForEachMember(const Json& object, void (*visit)(void*, const std::string&, const Json&), void* user) {
    for (const auto& [name, value] : object.items()) visit(user, name, value);
}

// Keeps messages short: text of up to 40 bytes stays whole, and anything longer becomes its first
// 37 bytes plus three dots, 40 again.
std::string Describe(const Json& value) {
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}
}  // namespace json

namespace content {

// Whole numbers are accepted as well, so 3 reads as 3.0f. The value is taken as a double first so
// that its size can be judged before it is narrowed.
float ReadFloat(const Json& value, LoadContext& ctx) {
    if (!value.is_number()) ctx.Fail("expected a number, found " + json::Describe(value));
    const auto number = value.get<double>();
    // Past float's range a value reads as infinity, which no field can use.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        ctx.Fail("the number " + json::Describe(value) + " is out of range");
    }
    return static_cast<float>(number);
}

}  // namespace content

namespace {

// The length is settled before anything is read, which is what lets the codecs below index the
// result up to count - 1 without a test of their own.
std::vector<float> ReadFloats(const Json& value, size_t count, LoadContext& ctx) {
    if (!value.is_array() || value.size() != count) {
        ctx.Fail("expected a list of " + std::to_string(count) + " numbers, found " + json::Describe(value));
    }
    std::vector<float> floats;
    for (const Json& v : value) floats.push_back(content::ReadFloat(v, ctx));
    return floats;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color ReadHexColor(const std::string& text, LoadContext& ctx) {
    const auto fail = [&] { ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\""); };
    // Only lengths 7 and 9 pass, so the digits after the # come in whole pairs and the loop's
    // second index stays inside the text.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') fail();
    // Alpha starts at 1 and keeps that value when the text has no fourth pair. "#FF8000" is read
    // at offsets 1, 3 and 5 and gives 255/255 = 1, 128/255 = about 0.502, and 0, with alpha 1.
    float channels[4] = {1, 1, 1, 1};
    for (size_t c = 0; 1 + 2 * c < text.size(); ++c) {
        const int hi = HexDigit(text[1 + 2 * c]);
        const int lo = HexDigit(text[2 + 2 * c]);
        if (hi < 0 || lo < 0) fail();
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

// Defines the one shared codec of a type, built on the first call of Get. The body is an
// expression that sees v and ctx, and its result is assigned through an untyped pointer, so the
// caller must pass the address of an object of exactly that Type.
#define BW_DEFINE_CODEC(Type, kindText, body)                                                \
    const FieldCodec& Codec<Type>::Get() {                                                   \
        static const FieldCodec codec{kindText, [](void* m, const Json& v, LoadContext& ctx) { \
                                          *static_cast<Type*>(m) = body;                     \
                                      }};                                                    \
        return codec;                                                                        \
    }

// Fail does not return; the false after the comma is there to give both branches of the
// conditional the same type.
BW_DEFINE_CODEC(bool, "true or false",
                (v.is_boolean() ? v.get<bool>() : (ctx.Fail("expected true or false, found " + json::Describe(v)), false)))
BW_DEFINE_CODEC(int, "a whole number", content::ReadInt(v, ctx))
BW_DEFINE_CODEC(float, "a number", content::ReadFloat(v, ctx))
BW_DEFINE_CODEC(std::string, "text",
                (v.is_string() ? v.get<std::string>() : (ctx.Fail("expected text, found " + json::Describe(v)), std::string())))
BW_DEFINE_CODEC(Vector2, "[x, y]", ([&] {
                    const auto f = ReadFloats(v, 2, ctx);
                    return Vector2{f[0], f[1]};
                }()))
BW_DEFINE_CODEC(Vector3, "[x, y, z]", ([&] {
                    const auto f = ReadFloats(v, 3, ctx);
                    return Vector3{f[0], f[1], f[2]};
                }()))
// Rotations are written as Euler angles in degrees, [x, y, z].
BW_DEFINE_CODEC(Quaternion, "[x, y, z] in degrees", ([&] {
                    const auto f = ReadFloats(v, 3, ctx);
                    return Quaternion::Euler(f[0], f[1], f[2]);
                }()))
BW_DEFINE_CODEC(Color, "a colour", ([&] {
                    if (v.is_string()) return ReadHexColor(v.get<std::string>(), ctx);
                    // Three numbers make an opaque colour. A value of any other shape falls
                    // through to the four-number read, whose failure message then asks for a list
                    // of 4.
                    if (v.is_array() && v.size() == 3) {
                        const auto f = ReadFloats(v, 3, ctx);
                        return Color{f[0], f[1], f[2], 1.0f};
                    }
                    const auto f = ReadFloats(v, 4, ctx);
                    return Color{f[0], f[1], f[2], f[3]};
                }()))
#undef BW_DEFINE_CODEC

namespace content {

int ReadInt(const Json& value, LoadContext& ctx) {
    // The test is on how the number is stored, so 3.0 is refused although it has no fraction.
    if (!value.is_number_integer()) ctx.Fail("expected a whole number, found " + json::Describe(value));
    const auto n = value.get<int64_t>();
    // Compared in 64 bits, before narrowing: 3000000000 fits an int64_t but exceeds 2147483647, so
    // it fails instead of wrapping to a negative int.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
        ctx.Fail("the number " + std::to_string(n) + " is out of range");
    }
    return static_cast<int>(n);
}

void ReadReference(const Json& value, LoadContext& ctx, LoadContext::Resolver resolve, LoadContext::Assign assign,
                   std::type_index expected) {
    // Null queues nothing, so assign is not called and the member keeps the value it had.
    if (value.is_null()) return;
    if (!value.is_string()) ctx.Fail("expected an object id, found " + json::Describe(value));
    // Whether the id exists and fits the expected type is not known yet, as its object may come
    // later in the file; ResolveReferences settles both.
    ctx.DeferReference(value.get<std::string>(), std::move(resolve), std::move(assign), expected);
}

Asset* ReadAssetPath(const Json& value, LoadContext& ctx) {
    if (value.is_null()) return nullptr;
    if (!value.is_string()) ctx.Fail("expected an asset path, found " + json::Describe(value));
    if (!ctx.Assets()) ctx.Fail("assets cannot be referenced here");
    return &ctx.Assets()->LoadOrFail(value.get_ref<const std::string&>(), ctx);
}

void FailAssetType(const Asset& asset, std::type_index expected, const LoadContext& ctx) {
    ctx.Fail(AssetDatabase::WrongType(asset, expected).Message());
}

// The count must not exceed the list's size, since at() throws its own exception past the end.
// Messages name the element, for example "_prices[2]".
void ReadElements(const Json& value, LoadContext& ctx, size_t count, ReadElement read, void* list) {
    // A copy is needed because SetField overwrites the text that Field() refers to. It also serves
    // to put the name back after the last element.
    const std::string field = ctx.Field();
    // Twenty digits hold the largest 64-bit index, 18446744073709551615.
    char digits[20];
    for (size_t i = 0; i < count; ++i) {
        const char* end = std::to_chars(digits, digits + sizeof(digits), i).ptr;
        ctx.SetField(field, "[", std::string_view(digits, static_cast<size_t>(end - digits)), "]");
        read(list, i, value.at(i), ctx);
    }
    ctx.SetField(field);
}

void RequireArray(const Json& value, LoadContext& ctx) {
    if (!value.is_array()) ctx.Fail("expected a list, found " + json::Describe(value));
}

void ReadFields(const TypeInfo& type, void* owner, const Json& object, LoadContext& ctx,
                std::initializer_list<const char*> reserved) {
    if (!object.is_object()) ctx.Fail("expected an object of fields, found " + json::Describe(object));
    // A struct's fields are named after the field that holds it: "ItemData._colorVariations[1]._price".
    const std::string outer = ctx.Field();
    // The prefix views the copy in outer, not the context's own text, which each SetField below
    // rewrites. At the top level there is no outer field, so the type's name leads.
    const std::string_view prefix = outer.empty() ? std::string_view(type.name) : std::string_view(outer);
    for (const auto& [name, value] : object.items()) {
        // Reserved keys belong to the caller, which reads them itself; without this skip they
        // would fail as unknown fields.
        if (std::find(reserved.begin(), reserved.end(), name) != reserved.end()) {
            continue;
        }
        ctx.SetField(prefix, ".", name);
        const FieldInfo* field = type.FindField(name);
        if (!field) ctx.Fail("no such field");
        void* member = field->access(owner);
        field->codec->read(member, value, ctx);
        // Limits are tested on the stored member, so a refused value has already been written when
        // the failure is thrown.
        if (field->check) field->check(member, field->limits, ctx);
    }
    ctx.SetField(outer);
}

}  // namespace content

}  // namespace engine
