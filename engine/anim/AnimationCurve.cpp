/*
 * Evaluates a value over time from sorted keys, and reads such curves from JSON. Evaluate first
 * brings the time into the range of the keys by the wrap modes, then finds the two keys around it
 * and blends them with their slopes. This relies on the keys being in time order, which the
 * constructor, AddKey and Read each maintain.
 */
#include "engine/anim/AnimationCurve.h"

#include "engine/anim/AnimContent.h"
#include "engine/math/Mathf.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr std::array<std::pair<const char*, WrapMode>, 3> WRAP_NAMES = {
    {{"clamp", WrapMode::Clamp}, {"loop", WrapMode::Loop}, {"pingPong", WrapMode::PingPong}}};

// For ping-pong, t runs over a there-and-back trip of twice the length, and its second half is
// folded back: with length 2, a t of 3 becomes 4 - 3 = 1. Clamp leaves the switch for the return
// at the end.
float Wrap(WrapMode mode, float time, float start, float length) {
    switch (mode) {
        case WrapMode::Loop: return start + Mathf::Repeat(time - start, length);
        case WrapMode::PingPong: {
            const float t = Mathf::Repeat(time - start, 2.0f * length);
            return start + (t > length ? 2.0f * length - t : t);
        }
        case WrapMode::Clamp: break;
    }
    return std::clamp(time, start, start + length);
}

// [time, value] or [time, value, in, out]; a key without slopes is marked for smoothing.
Keyframe ReadKey(const Json& value, LoadContext& ctx, bool& smooth) {
    if (!value.is_array() || (value.size() != 2 && value.size() != 4)) {
        ctx.Fail("a curve key is [time, value] or [time, value, in, out], found " + json::Describe(value));
    }
    float numbers[4] = {};
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) ctx.Fail("a curve key holds numbers, found " + json::Describe(value));
        numbers[i] = value[i].get<float>();
    }
    // Without slopes in the content both stay 0 here, until Read fills in the smoothed ones.
    smooth = value.size() == 2;
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

// A stable sort keeps keys with equal times in the order given, so two keys at one time make a
// jump from the earlier to the later.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Two ends at the same time have no slope, and 0 avoids dividing by zero.
    const float slope = timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // Finds the first key at or after the new time, which is either the one to replace or the
    // place to insert before.
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != _keys.end() && at->time == key.time) {
        *at = key;
    } else {
        _keys.insert(at, key);
    }
}

// The end keys have a neighbour on one side and use themselves for the other. Keys (0, 0), (1, 2),
// (3, 3) get the slopes 2, 1 and 0.5. A single key keeps the slopes it has.
void AnimationCurve::SmoothTangents() {
    const size_t n = _keys.size();
    for (size_t i = 0; i < n && n > 1; ++i) {
        const Keyframe& before = _keys[i == 0 ? 0 : i - 1];
        const Keyframe& after = _keys[i + 1 == n ? n - 1 : i + 1];
        const float span = after.time - before.time;
        const float slope = span > 0.0f ? (after.value - before.value) / span : 0.0f;
        _keys[i].inTangent = slope;
        _keys[i].outTangent = slope;
    }
}

// Needs at least one key. The end time itself counts as inside, so a looping curve still shows its
// last key there instead of jumping to the first.
float AnimationCurve::WrapTime(float time) const {
    const float start = _keys.front().time;
    const float length = _keys.back().time - start;
    if (length <= 0.0f) return start;
    if (time < start) return Wrap(_preWrap, time, start, length);
    if (time > start + length) return Wrap(_postWrap, time, start, length);
    return time;
}

// Here right is the index of the segment's later key, so it must be at least 1. Slopes are per
// unit of time while s runs from 0 to 1, which is why they are multiplied by span.
float AnimationCurve::EvaluateSegment(size_t right, float time) const {
    const Keyframe& a = _keys[right - 1];
    const Keyframe& b = _keys[right];
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;  // a stepped key
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inTangent;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    // A time that is not finite cannot be wrapped, so it gets the first key's value.
    if (_keys.size() == 1 || !std::isfinite(time)) return _keys.front().value;
    const float t = WrapTime(time);
    // Searching between the first and last key keeps right within 1 and the last index; this needs
    // the two keys ensured above.
    const auto right = std::upper_bound(_keys.begin() + 1, _keys.end() - 1, t,
                                        [](float v, const Keyframe& k) { return v < k.time; });
    return EvaluateSegment(static_cast<size_t>(right - _keys.begin()), t);
}

void AnimationCurve::Read(AnimationCurve& curve, const Json& value, LoadContext& ctx) {
    using namespace anim_content;
    const Json* keys = &value;
    // Starts afresh, so keys and wrap modes from an earlier value do not linger.
    curve = AnimationCurve();
    if (value.is_object()) {
        RequireObject(value, ctx, {"keys", "preWrap", "postWrap"});
        keys = json::Member(value, "keys");
        if (!keys) ctx.Fail("a curve needs \"keys\"");
        curve._preWrap = ReadName<WrapMode>(value, "preWrap", ctx, WRAP_NAMES, WrapMode::Clamp);
        curve._postWrap = ReadName<WrapMode>(value, "postWrap", ctx, WRAP_NAMES, WrapMode::Clamp);
    }
    content::RequireArray(*keys, ctx);
    std::vector<bool> smooth(keys->size());
    for (size_t i = 0; i < keys->size(); ++i) {
        bool autoSlope = false;
        curve._keys.push_back(ReadKey((*keys)[i], ctx, autoSlope));
        smooth[i] = autoSlope;
        if (!std::isfinite(curve._keys.back().time)) ctx.Fail("a curve key's time must be finite");
        if (i > 0 && curve._keys[i].time <= curve._keys[i - 1].time) ctx.Fail("curve key times must increase");
    }
    // SmoothTangents overwrites the slopes of all keys, so it runs on a copy, and just the keys
    // written without slopes are taken from it.
    AnimationCurve smoothed = curve;
    smoothed.SmoothTangents();
    for (size_t i = 0; i < smooth.size(); ++i) {
        if (smooth[i]) curve._keys[i] = smoothed._keys[i];
    }
}

// One shared codec, built on first use; the untyped pointer it is given must be the address of an
// AnimationCurve.
const FieldCodec& Codec<AnimationCurve>::Get() {
    static const FieldCodec codec{"a curve", [](void* m, const Json& v, LoadContext& ctx) {
                                      AnimationCurve::Read(*static_cast<AnimationCurve*>(m), v, ctx);
                                  }};
    return codec;
}

}  // namespace engine
