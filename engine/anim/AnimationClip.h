#pragma once

#include "engine/anim/PoseMath.h"
#include "engine/content/Asset.h"
#include "engine/content/WiredEvent.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

// Which local value of a part a track moves.
enum class AnimatedProperty { Position, Rotation, Scale };

// Keys of one local value of one part, by its path under the animator's object ("" for the
// object itself). Rotations are written as Euler angles in degrees and kept as quaternions.
struct ClipTrack {
    enum class Interpolation { Linear, Smooth };

    std::string part;
    AnimatedProperty property = AnimatedProperty::Rotation;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;
    std::vector<Vector3> values;        // position and scale
    std::vector<Quaternion> rotations;  // rotation

    // Sampling is inline and without branches: the animation step samples some fifty tracks per
    // animator per frame.
    Vector3 SampleVector(float time) const {
        float blend = 0.0f;
        const size_t i = Segment(time, blend);
        return Vector3::LerpUnclamped(values[i], values[i + 1], blend);
    }
    // Not normalised between keys (the animator normalises what it writes); keys of a rigid-part
    // clip are close enough together that a lerp stands in for a slerp.
    Quaternion SampleRotation(float time) const {
        float blend = 0.0f;
        const size_t i = Segment(time, blend);
        return pose::Blend(rotations[i], rotations[i + 1], blend);
    }
    // Gives a single key a twin, so every sample has two keys to blend; and the spans' inverses.
    void Finish();

private:
    static constexpr size_t SHORT_TRACK = 8;

    // The key before time (at most the last but one) and how far it is towards the next, 0..1,
    // eased for smooth tracks.
    size_t Segment(float time, float& blend) const {
        const size_t last = times.size() - 2;
        size_t index = 0;
        if (times.size() <= SHORT_TRACK) {
            for (size_t k = 1; k <= last; ++k) index += times[k] <= time ? 1 : 0;
        } else {
            index = static_cast<size_t>(std::upper_bound(times.begin() + 1, times.begin() + last + 1, time) - times.begin()) - 1;
        }
        const float s = std::clamp((time - times[index]) * inverseSpans[index], 0.0f, 1.0f);
        blend = s + smoothing * (s * s * (3.0f - 2.0f * s) - s);
        return index;
    }

    std::vector<float> inverseSpans;
    float smoothing = 0.0f;  // 1 for smooth tracks
};

// A wired call at a clip time, made on a part of the model ("" for the animator's object).
struct ClipEvent {
    float time = 0.0f;
    std::string target;
    WiredEventBase::Binding call;
};

// A rigid-part animation (content/anim/clips): tracks that move named parts of a model, and
// events at clip times. When the file names its "model" (a template), every part the tracks
// name must be in it, or the clip is refused at load.
//   {"format": 1, "type": "AnimationClip", "length": 1, "wrap": "loop", "model": "templates/dog.json",
//    "tracks": [{"part": "Body/Head", "property": "rotation", "interpolation": "smooth",
//                "keys": [[0, [0, 0, 0]], [0.5, [10, 0, 0]]]}],
//    "events": [{"time": 0.5, "target": "", "component": "PetAudioController", "method": "PlayFootStep"}]}
class AnimationClip : public Asset {
public:
    // Seconds; at least the last key's time.
    float Length() const { return _length; }
    bool Loops() const { return _loop; }
    const std::vector<ClipTrack>& Tracks() const { return _tracks; }
    const std::vector<ClipEvent>& Events() const { return _events; }

    // The clip time shown at a time since the clip began: wrapped when it loops, else held at the end.
    float ClipTime(float playedSeconds) const;
    // Calls fire(event) for every event passed when the played time goes from `from` (not
    // included; below 0 means "just started", which includes time 0) to `to`, once per pass of a
    // looping clip. A frame that jumps many passes fires only the last few.
    template <class Fire>
    void ForEachEventPassed(float from, float to, Fire fire) const;

    void ReadContent(const Json& document, LoadContext& ctx) override;

private:
    static constexpr int MAX_PASSES_PER_STEP = 2;

    void ReadTrack(const Json& value, LoadContext& ctx);
    void ReadEvent(ClipEvent& event, const Json& value, LoadContext& ctx) const;
    void CheckModel(const Json& model, LoadContext& ctx) const;

    float _length = 0.0f;
    bool _loop = false;
    std::vector<ClipTrack> _tracks;
    std::vector<ClipEvent> _events;
};

template <class Fire>
void AnimationClip::ForEachEventPassed(float from, float to, Fire fire) const {
    if (_events.empty() || to <= from || _length <= 0.0f) return;
    int first = 0;
    int last = 0;
    if (_loop) {
        first = from < 0.0f ? 0 : static_cast<int>(from / _length);
        last = static_cast<int>(to / _length);
        first = std::max(first, last - MAX_PASSES_PER_STEP);
    }
    for (int pass = first; pass <= last; ++pass) {
        for (const ClipEvent& event : _events) {
            const float at = static_cast<float>(pass) * _length + event.time;
            if (at > from && at <= to) fire(event);
        }
    }
}

}  // namespace engine
