#pragma once

#include "engine/content/Asset.h"
#include "engine/content/WiredEvent.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>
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

    // The value at a clip time, between the keys around it (the clip bakes its frames from these).
    Vector3 SampleVector(float time) const;
    Quaternion SampleRotation(float time) const;
    // Gives a single key a twin a second later, so every sample has two keys to blend.
    void Finish();

private:
    // The key before time (at most the last but one) and how far it is towards the next, 0..1,
    // eased for smooth tracks.
    size_t Segment(float time, float& blend) const;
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
    float ClipTime(float playedSeconds) const {
        if (_length <= 0.0f) return 0.0f;
        return _loop ? playedSeconds - std::floor(playedSeconds / _length) * _length : std::min(playedSeconds, _length);
    }

    // The clip baked at BAKE_RATE frames a second, every track's value side by side in a frame:
    // sampling finds two frames once for the whole clip and blends each track between them.
    static constexpr float BAKE_RATE = 60.0f;
    // The frame at or before a clip time (never the last) and how far towards the next, 0..1.
    const float* FrameAt(float clipTime, float& blend) const {
        const float x = std::clamp(clipTime * _framesPerSecond, 0.0f, _lastFrame);
        const size_t index = std::min(static_cast<size_t>(x), static_cast<size_t>(_lastFrame) - 1);
        blend = x - static_cast<float>(index);
        return _frames.data() + index * _stride;
    }
    // Floats between one frame and the next.
    size_t Stride() const { return _stride; }
    // Where a track's value starts in a frame (four floats; a position or scale leaves the last at 0).
    size_t TrackOffset(size_t track) const { return _trackOffsets[track]; }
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
    void Bake();

    float _length = 0.0f;
    bool _loop = false;
    std::vector<ClipTrack> _tracks;
    std::vector<ClipEvent> _events;
    std::vector<float> _frames;
    std::vector<size_t> _trackOffsets;
    size_t _stride = 0;
    float _framesPerSecond = 0.0f;
    float _lastFrame = 1.0f;  // index of the last frame, at least 1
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
