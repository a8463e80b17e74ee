/*
 * Turns a clip's JSON into checked tracks and events, then bakes the tracks into a flat table of
 * frames for playback. ReadContent drives it all, and its order matters: the tracks give the last
 * key time, which the length is checked against, and the length in turn bounds the event times.
 * The model check needs both tracks and events, as it looks up the parts they name. Baking comes
 * last because it samples the finished, sorted tracks over the final length.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/AnimContent.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/math/Mathf.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr std::array<std::pair<const char*, AnimatedProperty>, 3> PROPERTY_NAMES = {
    {{"position", AnimatedProperty::Position}, {"rotation", AnimatedProperty::Rotation}, {"scale", AnimatedProperty::Scale}}};
constexpr std::array<std::pair<const char*, ClipTrack::Interpolation>, 2> INTERPOLATION_NAMES = {
    {{"linear", ClipTrack::Interpolation::Linear}, {"smooth", ClipTrack::Interpolation::Smooth}}};
// The words map straight to the loop flag, so "loop" reads as true.
constexpr std::array<std::pair<const char*, bool>, 2> WRAP_NAMES = {{{"clamp", false}, {"loop", true}}};

// The object description of a child by name, looking into nested templates; null when absent.
const Json* FindChild(const Json& object, const std::string& name, AssetDatabase& assets, LoadContext& ctx) {
    const Json* children = json::Member(object, "children");
    if (!children || !children->is_array()) return nullptr;
    for (const Json& child : *children) {
        const Json* own = json::Member(child, "name");
        const Json* nested = json::Member(child, "template");
        const Json* described = &child;
        // An entry that nests a template is described by that template's root, so a deeper search
        // goes on among the root's children. A name on the entry itself wins over the root's own
        // name. The result points into the loaded JSON and is not a copy.
        if (nested && nested->is_string()) {
            auto* source = dynamic_cast<Template*>(&assets.LoadOrFail(nested->get<std::string>(), ctx));
            if (!source) continue;
            described = &source->Root();
            if (!own) own = json::Member(*described, "name");
        }
        if (own && own->is_string() && own->get<std::string>() == name) return described;
    }
    return nullptr;
}

}  // namespace

// Needs at least one key, which ReadTrack ensures. A lone key at 0.5 gets a twin at 1.5 with the
// same value, so the track holds still and Segment has a pair to work with.
void ClipTrack::Finish() {
    if (times.size() > 1) return;
    times.push_back(times.front() + 1.0f);
    if (!values.empty()) values.push_back(values.front());
    if (!rotations.empty()) rotations.push_back(rotations.front());
}

// The search leaves out the first and last key, so index + 1 is a valid key even for times outside
// the track. With keys at 0, 1 and 3, time 2 gives index 1 and s = (2 - 1) / 2 = 0.5; time 5 also
// gives index 1, with s clamped from 2 to 1.
size_t ClipTrack::Segment(float time, float& blend) const {
    const auto right = std::upper_bound(times.begin() + 1, times.end() - 1, time);
    const size_t index = static_cast<size_t>(right - times.begin()) - 1;
    const float s = std::clamp((time - times[index]) / (times[index + 1] - times[index]), 0.0f, 1.0f);
    // Smoothing starts and ends each segment at zero speed: s = 0.25 becomes 0.0625 * 2.5 =
    // 0.15625, while 0, 0.5 and 1 stay put.
    blend = interpolation == Interpolation::Smooth ? s * s * (3.0f - 2.0f * s) : s;
    return index;
}

Vector3 ClipTrack::SampleVector(float time) const {
    float blend = 0.0f;
    const size_t i = Segment(time, blend);
    return Vector3::LerpUnclamped(values[i], values[i + 1], blend);
}

Quaternion ClipTrack::SampleRotation(float time) const {
    float blend = 0.0f;
    const size_t i = Segment(time, blend);
    return Quaternion::Slerp(rotations[i], rotations[i + 1], blend);
}

void AnimationClip::ReadContent(const Json& document, LoadContext& ctx) {
    using namespace anim_content;
    RequireObject(document, ctx, {"format", "type", "guid", "length", "wrap", "model", "tracks", "events"});
    _loop = ReadName<bool>(document, "wrap", ctx, WRAP_NAMES, false);
    const Json* tracks = json::Member(document, "tracks");
    if (!tracks) ctx.Fail("a clip needs \"tracks\"");
    content::RequireArray(*tracks, ctx);
    for (size_t i = 0; i < tracks->size(); ++i) {
        ctx.SetObject("track " + std::to_string(i + 1));
        ReadTrack((*tracks)[i], ctx);
    }
    // Taken before Finish adds its twin. Otherwise a lone key at 0.5 would stretch the default
    // length to 1.5.
    float lastKey = 0.0f;
    for (ClipTrack& track : _tracks) {
        lastKey = std::max(lastKey, track.times.size() == 1 ? track.times.front() : track.times.back());
        track.Finish();
    }
    // Grouped by what they move, so the animation step takes one kind after another.
    std::stable_sort(_tracks.begin(), _tracks.end(),
                     [](const ClipTrack& a, const ClipTrack& b) { return a.property < b.property; });
    ctx.SetObject("");
    _length = Read<float>(document, "length", ctx, lastKey);
    // Written as a negated comparison so that a NaN length fails too.
    if (!(_length >= lastKey)) ctx.Fail("the length " + std::to_string(_length) + " ends before the last key");
    if (_loop && _length <= 0.0f) ctx.Fail("a looping clip needs a length above 0");

    if (const Json* events = json::Member(document, "events")) {
        content::RequireArray(*events, ctx);
        // Sized once up front: growing the list event by event could move events that were already
        // read.
        _events.resize(events->size());  // deferred argument references keep element addresses
        for (size_t i = 0; i < events->size(); ++i) {
            ctx.SetObject("event " + std::to_string(i + 1));
            ReadEvent(_events[i], (*events)[i], ctx);
        }
        ctx.SetObject("");
    }
    if (const Json* model = json::Member(document, "model")) CheckModel(*model, ctx);
    Bake();
}

// Track offsets follow the sorted order of the tracks, so sorting them after this would pair
// tracks with the wrong values. A clip of 0.5 seconds gets 30 steps and thus 31 frames; one of
// 0.51 seconds rounds 30.6 up to 31 steps, which makes the real rate slightly higher than
// BAKE_RATE.
void AnimationClip::Bake() {
    _stride = 0;
    for (size_t k = 0; k < _tracks.size(); ++k) {
        _trackOffsets.push_back(_stride);
        _stride += 4;  // every value as four floats, the way the animation step blends them
    }
    // At least two frames, even for a clip of length 0, because FrameAt hands out a frame that has
    // another one after it.
    const auto frameCount = static_cast<size_t>(std::max(1.0f, std::ceil(_length * BAKE_RATE))) + 1;
    _lastFrame = static_cast<float>(frameCount - 1);
    _framesPerSecond = _length > 0.0f ? _lastFrame / _length : 0.0f;
    _frames.assign(frameCount * _stride, 0.0f);
    for (size_t f = 0; f < frameCount; ++f) {
        // Spread over the length instead of stepping by 1/60, so the last frame falls on the
        // clip's end whatever the length.
        const float time = _length * static_cast<float>(f) / _lastFrame;
        float* frame = _frames.data() + f * _stride;
        for (size_t k = 0; k < _tracks.size(); ++k) {
            float* at = frame + _trackOffsets[k];
            if (_tracks[k].property != AnimatedProperty::Rotation) {
                const Vector3 v = _tracks[k].SampleVector(time);
                at[0] = v.x, at[1] = v.y, at[2] = v.z, at[3] = 0.0f;
                continue;
            }
            Quaternion q = _tracks[k].SampleRotation(time);
            // Each frame on the same side as the one before, so blending frames never takes the long way.
            const float* before = at - (f > 0 ? _stride : 0);
            // A quaternion and its negative are the same rotation, and a negative dot product
            // means the two frames lie on opposite sides. The first frame has nothing before it,
            // so its pointer stays on itself and the test is skipped.
            if (f > 0 && q.x * before[0] + q.y * before[1] + q.z * before[2] + q.w * before[3] < 0.0f) {
                q = {-q.x, -q.y, -q.z, -q.w};
            }
            at[0] = q.x, at[1] = q.y, at[2] = q.z, at[3] = q.w;
        }
    }
}

// The property is read before the keys because it decides whether they are stored as rotations or
// as plain vectors. Just one of the two lists is filled, in step with the times.
void AnimationClip::ReadTrack(const Json& value, LoadContext& ctx) {
    using namespace anim_content;
    RequireObject(value, ctx, {"part", "property", "interpolation", "keys"});
    ClipTrack track;
    track.part = Require<std::string>(value, "part", ctx);
    track.property = ReadName<AnimatedProperty>(value, "property", ctx, PROPERTY_NAMES, AnimatedProperty::Rotation);
    track.interpolation = ReadName<ClipTrack::Interpolation>(value, "interpolation", ctx, INTERPOLATION_NAMES,
                                                             ClipTrack::Interpolation::Linear);
    const Json* keys = json::Member(value, "keys");
    if (!keys || !keys->is_array() || keys->empty()) ctx.Fail("a track needs a list of \"keys\"");
    ctx.SetField("keys");
    for (const Json& key : *keys) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number()) {
            ctx.Fail("a key is [time, [x, y, z]], found " + json::Describe(key));
        }
        const float time = key[0].get<float>();
        if (!std::isfinite(time) || time < 0.0f) ctx.Fail("a key's time is a number from 0 on");
        // Strictly increasing times keep the divisor in Segment above 0.
        if (!track.times.empty() && time <= track.times.back()) ctx.Fail("key times must increase");
        track.times.push_back(time);
        Vector3 v;
        Codec<Vector3>::Get().read(&v, key[1], ctx);
        if (track.property == AnimatedProperty::Rotation) {
            track.rotations.push_back(Quaternion::Euler(v));
        } else {
            track.values.push_back(v);
        }
    }
    ctx.SetField("");
    // A part may have several tracks as long as each moves a different property; two for the same
    // one would compete for a single value.
    const bool twice = std::any_of(_tracks.begin(), _tracks.end(), [&](const ClipTrack& t) {
        return t.part == track.part && t.property == track.property;
    });
    if (twice) ctx.Fail("the part \"" + track.part + "\" has this property in another track too");
    _tracks.push_back(std::move(track));
}

// Fills the event where it already lies in the clip's list. The length must be set by now, since
// the time is checked against it.
void AnimationClip::ReadEvent(ClipEvent& event, const Json& value, LoadContext& ctx) const {
    using namespace anim_content;
    RequireObject(value, ctx, {"time", "target", "component", "method", "args"});
    event.time = Require<float>(value, "time", ctx);
    // Both ends count as inside the clip, and a NaN time fails the negated test.
    if (!(event.time >= 0.0f && event.time <= _length)) ctx.Fail("an event's time lies within the clip");
    event.target = Read<std::string>(value, "target", ctx, "");
    WiredEventBase::ReadCall(event.call, value, ctx, 0);
}

// Walks each path from the template's root, one name at a time. For "Body/Head" the first slash is
// at 4, so "Body" is looked up and the search resumes at 5; no further slash is found, so the
// rest, "Head", is the last name. An empty path skips the loop and stands for the root itself.
void AnimationClip::CheckModel(const Json& model, LoadContext& ctx) const {
    ctx.SetField("model");
    // The cast gives null for another kind of asset, so a wrong type ends in the failure below.
    auto* source = dynamic_cast<Template*>(content::ReadAssetPath(model, ctx));
    if (!source) ctx.Fail("the model must be a template");
    std::vector<std::string> paths;
    for (const ClipTrack& track : _tracks) paths.push_back(track.part);
    for (const ClipEvent& event : _events) paths.push_back(event.target);
    for (const std::string& path : paths) {
        const Json* at = &source->Root();
        for (size_t start = 0; at && start < path.size();) {
            const size_t slash = std::min(path.find('/', start), path.size());
            at = FindChild(*at, path.substr(start, slash - start), *ctx.Assets(), ctx);
            start = slash + 1;
        }
        if (!at) ctx.Fail("the model " + source->Path() + " has no part \"" + path + "\"");
    }
    ctx.SetField("");
}


}  // namespace engine
