/*
 * Holds colour keys sorted by time and turns a time into a colour, by blending between neighbours
 * or by holding the earlier key. Read accepts either a bare list of keys or an object with a mode,
 * and goes through the constructor so that loaded keys are sorted too. Evaluate depends on that
 * order for its binary search. The codec at the end lets content fields of this type be read
 * through Read.
 */
#include "engine/anim/Gradient.h"

#include "engine/anim/AnimContent.h"
#include "engine/math/Mathf.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::pair<const char*, Gradient::Mode>, 2> MODE_NAMES = {
    {{"blend", Gradient::Mode::Blend}, {"fixed", Gradient::Mode::Fixed}}};

// Takes a pair such as [0.5, "#ff0000"]; the colour's own format is left to the colour codec.
GradientKey ReadKey(const Json& value, LoadContext& ctx) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number()) {
        ctx.Fail("a gradient key is [time, colour], found " + json::Describe(value));
    }
    GradientKey key;
    key.time = value[0].get<float>();
    if (!(key.time >= 0.0f && key.time <= 1.0f)) ctx.Fail("a gradient key's time lies in 0..1");
    Codec<Color>::Get().read(&key.color, value[1], ctx);
    return key;
}

}  // namespace

// The stable sort keeps keys of equal time in list order, so two keys at 0.5 make a hard step from
// the first colour to the second.
Gradient::Gradient(std::vector<GradientKey> keys, Mode mode) : _keys(std::move(keys)), _mode(mode) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    if (_keys.empty()) return Color::White();
    // Finds the first key later than time. With keys at 0, 0.5 and 1, time 0.5 finds the key at 1,
    // so a is the key at 0.5 and the blend starts at 0.
    const auto right = std::upper_bound(_keys.begin(), _keys.end(), time,
                                        [](float t, const GradientKey& k) { return t < k.time; });
    if (right == _keys.begin()) return _keys.front().color;
    if (right == _keys.end()) return _keys.back().color;
    const GradientKey& a = *(right - 1);
    if (_mode == Mode::Fixed) return a.color;
    // Here a.time <= time < right->time, so the two times differ and the interpolation range is
    // not zero.
    return Color::Lerp(a.color, right->color, Mathf::InverseLerp(a.time, right->time, time));
}

void Gradient::Read(Gradient& gradient, const Json& value, LoadContext& ctx) {
    using namespace anim_content;
    const Json* keys = &value;
    Mode mode = Mode::Blend;
    if (value.is_object()) {
        RequireObject(value, ctx, {"keys", "mode"});
        keys = json::Member(value, "keys");
        if (!keys) ctx.Fail("a gradient needs \"keys\"");
        mode = ReadName<Mode>(value, "mode", ctx, MODE_NAMES, Mode::Blend);
    }
    content::RequireArray(*keys, ctx);
    // Collected apart and assigned last, so a key that fails leaves the target gradient unchanged.
    // An empty list is accepted.
    std::vector<GradientKey> read;
    for (const Json& key : *keys) read.push_back(ReadKey(key, ctx));
    gradient = Gradient(std::move(read), mode);
}

const FieldCodec& Codec<Gradient>::Get() {
    static const FieldCodec codec{"a gradient", [](void* m, const Json& v, LoadContext& ctx) {
                                      Gradient::Read(*static_cast<Gradient*>(m), v, ctx);
                                  }};
    return codec;
}

}  // namespace engine
