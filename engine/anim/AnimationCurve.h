#pragma once

#include "engine/content/FieldCodec.h"

#include <vector>

namespace engine {

// One key of a curve: a value at a time with the slopes arriving at and leaving it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// What a curve does with a time outside its keys.
enum class WrapMode { Clamp, Loop, PingPong };

// A value over time: cubic Hermite segments between keys (jump arcs, the flight height, menu
// growth). In content: {"keys": [[time, value], [time, value, in, out], ...], "preWrap": "clamp",
// "postWrap": "loop"}, or just the list of keys; a key without slopes gets smooth ones from its
// neighbours, so two keys make a straight line.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The value at a time; 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }
    // Keeps the keys in time order; a key at the time of another replaces it.
    void AddKey(Keyframe key);
    // Gives every key slopes through its neighbours (a straight line between two keys).
    void SmoothTangents();

    WrapMode PreWrapMode() const { return _preWrap; }
    void SetPreWrapMode(WrapMode mode) { _preWrap = mode; }
    WrapMode PostWrapMode() const { return _postWrap; }
    void SetPostWrapMode(WrapMode mode) { _postWrap = mode; }

    static void Read(AnimationCurve& curve, const Json& value, LoadContext& ctx);

private:
    float WrapTime(float time) const;
    float EvaluateSegment(size_t right, float time) const;

    std::vector<Keyframe> _keys;
    WrapMode _preWrap = WrapMode::Clamp;
    WrapMode _postWrap = WrapMode::Clamp;
};

template <>
struct Codec<AnimationCurve> {
    static const FieldCodec& Get();
};

}  // namespace engine
