/*
 * Turns a controller's layers, states and clips into flat index tables, then each step runs the
 * layers' state machines and writes one blended pose to the model's transforms. Applying a
 * controller rebuilds the parameter, layer, state and behaviour tables; the lookup of model parts
 * waits for the next step. Within a step the state machines run first, firing clip events and
 * state behaviours, and the pose is then evaluated from rest and written. Those callbacks can ask
 * for another controller, so a request made during a step is held back until the pose is written.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationService.h"
#include "engine/anim/PoseMath.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Kind = AnimatorParameter::Kind;
using Mode = TransitionCondition::Mode;

// The article is part of the text, so that the warning in Find reads "is a float, not an int".
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Float: return "a float";
        case Kind::Int: return "an int";
        case Kind::Bool: return "a bool";
        case Kind::Trigger: return "a trigger";
    }
    return "";
}

// Whole passes a looping state's time drops once it has played this many.
constexpr float LONG_PLAY_PASSES = 4096.0f;

// An empty state, or one whose clip has no length, counts one second per pass.
float PassLength(const AnimatorState& state) {
    // Greater than zero on both paths, which is what lets InfoOf divide by it.
    return state.clip && state.clip->Length() > 0.0f ? state.clip->Length() : 1.0f;
}

// Times are in passes of the clip. With an exit time of 0.75, a step from 0.7 to 0.8 passes by its
// fraction. A step from 0.6 to 1.1 has a fraction of only 0.1, but it crossed into a new pass and
// so went over 0.75 on the way; the floor comparison catches that.
bool ExitTimeReached(float exitTime, float previous, float now) {
    if (exitTime >= 1.0f) return now >= exitTime;
    // Below one pass the exit time comes again in every pass.
    return now - std::floor(now) >= exitTime || std::floor(now) > std::floor(previous);
}

}  // namespace

// Makes the tables only. Parts are looked up in the first Step, not here.
void Animator::Awake() { ApplyController(); }

void Animator::OnEnable() {
    if (AnimationService* service = AnimationService::Current()) service->Add(*this);
}

void Animator::OnDisable() {
    if (AnimationService* service = AnimationService::Current()) service->Remove(*this);
}

// Controller() gives the new value at once, while _playing keeps the old one until the tables are
// remade. Remaking them inside a step would clear the layers that StepLayer holds references to
// and destroy the behaviour that may be making this call.
void Animator::SetController(AnimatorController* controller) {
    _controller = controller;
    if (_stepping) {
        _reapplyAfterStep = true;
    } else {
        ApplyController();
    }
}

void Animator::Rebind() {
    // With the kept poses gone, BindPart reads the transforms afresh when the next step binds the
    // parts. A step already under way is not disturbed, since it works from the copies held in
    // _parts.
    _restPoses.clear();
    if (_stepping) {
        _reapplyAfterStep = true;
    } else {
        ApplyController();
    }
}

// ---- parameters -------------------------------------------------------------------------

void Animator::WarnOnce(int id, const std::string& message) const {
    // The id alone is the key, so a missing parameter and a wrong kind under the same id share one
    // warning. The list is not cleared when a controller is applied.
    if (std::find(_warned.begin(), _warned.end(), id) != _warned.end()) return;
    _warned.push_back(id);
    platform::Log::Warning("Animator on \"" + Owner().Path() + "\": " + message);
}

// The name serves only the warning text; the id does the lookup. The pointer returned goes into
// _parameters and holds until the next ApplyController clears that vector.
Animator::ParameterValue* Animator::Find(int id, Kind kind, const std::string* name) const {
    const std::string label = name ? "\"" + *name + "\"" : "with the id " + std::to_string(id);
    const int index = _playing ? _playing->FindParameter(id) : -1;
    if (index < 0) {
        WarnOnce(id, "no parameter " + label);
        return nullptr;
    }
    const Kind actual = _playing->Parameters()[static_cast<size_t>(index)].kind;
    // Triggers keep their state in the same field as bools, so GetBool may read one. SetBool turns
    // triggers away before it comes here.
    const bool readsTrigger = kind == Kind::Bool && actual == Kind::Trigger;
    if (actual != kind && !readsTrigger) {
        WarnOnce(id, "the parameter " + label + " is " + KindName(actual) + ", not " + KindName(kind));
        return nullptr;
    }
    // The controller's index fits this vector too, because ApplyController fills it in the
    // controller's order.
    return &_parameters[static_cast<size_t>(index)];
}

void Animator::SetFloat(int id, float value, const std::string* name) {
    if (ParameterValue* p = Find(id, Kind::Float, name)) p->f = value;
}

float Animator::GetFloat(int id, const std::string* name) const {
    const ParameterValue* p = Find(id, Kind::Float, name);
    return p ? p->f : 0.0f;
}

void Animator::SetInteger(int id, int value, const std::string* name) {
    if (ParameterValue* p = Find(id, Kind::Int, name)) p->i = value;
}

int Animator::GetInteger(int id, const std::string* name) const {
    const ParameterValue* p = Find(id, Kind::Int, name);
    return p ? p->i : 0;
}

void Animator::SetBool(int id, bool value, const std::string* name) {
    const int index = _playing ? _playing->FindParameter(id) : -1;
    // Find accepts a trigger where a bool is asked for, which suits reading; without this test a
    // bool write would set or reset the trigger.
    if (index >= 0 && _playing->Parameters()[static_cast<size_t>(index)].kind == Kind::Trigger) {
        WarnOnce(id, "the parameter " + (name ? "\"" + *name + "\"" : std::to_string(id)) + " is a trigger, not a bool");
        return;
    }
    if (ParameterValue* p = Find(id, Kind::Bool, name)) p->b = value;
}

bool Animator::GetBool(int id, const std::string* name) const {
    const ParameterValue* p = Find(id, Kind::Bool, name);
    return p && p->b;
}

void Animator::SetTriggerValue(int id, bool value, const std::string* name) {
    if (ParameterValue* p = Find(id, Kind::Trigger, name)) p->b = value;
}

bool Animator::HasParameter(int id) const { return _playing && _playing->FindParameter(id) >= 0; }

// ---- layers and states ------------------------------------------------------------------

const AnimatorState& Animator::StateOf(int layer, int state) const {
    // Both indices must be in range. The public getters test the layer before they come here, and
    // the state comes from the layer's own play data.
    return _playing->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
}

// For a 2 second clip at state speed 0.5 and a time of 3 seconds, this gives 1.5 passes and a
// length of 4 seconds. At zero or negative speed the length is the clip's own, which avoids a
// division by zero.
AnimatorStateInfo Animator::InfoOf(int layer, int state, float time) const {
    const AnimatorState& s = StateOf(layer, state);
    const float length = PassLength(s);
    return {s.nameHash, time / length, s.speed > 0.0f ? length / s.speed : length, s.speed};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    const LayerPlay& play = _layers[static_cast<size_t>(layer)];
    return InfoOf(layer, play.current, play.currentTime);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const LayerPlay& play = _layers[static_cast<size_t>(layer)];
    return InfoOf(layer, play.next, play.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    // A next state of -1 is the one mark of "not blending"; GetNextAnimatorStateInfo relies on
    // this test for its range check as well.
    return layer >= 0 && layer < LayerCount() && _layers[static_cast<size_t>(layer)].next >= 0;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0.0f;
    // The weight the controller stores for the first layer is not used.
    return layer == 0 ? 1.0f : _layers[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // NaN has to be refused here, since clamp compares and would let it through into the blending.
    // Other values are limited: 1.7 is stored as 1.
    if (layer <= 0 || layer >= LayerCount() || std::isnan(weight)) return;
    _layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// ---- binding ----------------------------------------------------------------------------

void Animator::ApplyController() {
    // From here on the tables belong to this controller. With none, they stay empty, LayerCount is
    // 0 and Step returns at once. Rest poses are left alone, so a new controller does not take an
    // animated pose for the rest pose.
    _playing = _controller;
    _reapplyAfterStep = false;
    _partsBound = false;
    _parameters.clear();
    _layers.clear();
    _layerFirstState.clear();
    _states.clear();
    _behaviours.clear();
    if (!_playing) return;
    for (const AnimatorParameter& p : _playing->Parameters()) _parameters.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const AnimatorLayer& layer : _playing->Layers()) {
        LayerPlay play;
        play.current = layer.defaultState;
        play.weight = layer.weight;
        _layers.push_back(play);
        // States of the layers lie in one vector. For layers of 3 and 2 states the first indices
        // are 0 and 3, so state 1 of the second layer is entry 4.
        _layerFirstState.push_back(_states.size());
        _states.resize(_states.size() + layer.states.size());
    }
    // Has to come after the loop, as it fills in entries of _states.
    MakeBehaviours();
}

void Animator::MakeBehaviours() {
    AssetDatabase* assets = Runtime::Current() ? Runtime::Current()->Service<AssetDatabase>() : nullptr;
    LoadContext ctx(_playing->Path(), assets);
    for (size_t l = 0; l < _playing->Layers().size(); ++l) {
        const auto& states = _playing->Layers()[l].states;
        for (size_t s = 0; s < states.size(); ++s) {
            StateBinding& binding = _states[_layerFirstState[l] + s];
            // The range is measured by how far _behaviours grows, not by the number of
            // definitions, so a definition whose Create throws adds nothing and leaves no gap.
            binding.firstBehaviour = _behaviours.size();
            for (const BehaviourDefinition& definition : states[s].behaviours) {
                try {
                    _behaviours.push_back(definition.Create(ctx));
                    ctx.ResolveReferences();
                } catch (const ContentError& e) {
                    platform::Log::Error(e.what());  // read once already at load; only a changed asset gets here
                }
            }
            binding.behaviourCount = _behaviours.size() - binding.firstBehaviour;
        }
    }
}

// Gives the index into _parts, or -1 when the path finds nothing. An empty path means the
// animator's own transform. Tracks that move the same transform share one part, so it is written
// once per step.
int Animator::BindPart(const std::string& path) {
    Transform* transform = path.empty() ? &GetTransform() : GetTransform().Find(path);
    if (!transform) return -1;
    for (size_t i = 0; i < _parts.size(); ++i) {
        if (_parts[i].transform == transform) return static_cast<int>(i);
    }
    Part part;
    part.transform = transform;
    // Object and handle are kept together so that WritePose can tell whether the object still
    // exists before it touches the transform.
    part.object = &transform->Owner();
    part.handle = transform->Owner().GetHandle();
    // A pose read earlier for this object wins over how it stands now, because by now a previous
    // controller may have moved it.
    const auto kept = std::find_if(_restPoses.begin(), _restPoses.end(), [&](const auto& r) { return r.first == part.handle; });
    if (kept != _restPoses.end()) {
        part.rest = kept->second;
    } else {
        part.rest.channels[pose::POSITION] = pose::Value4::From(transform->LocalPosition());
        part.rest.channels[pose::ROTATION] = pose::Value4::From(transform->LocalRotation());
        part.rest.channels[pose::SCALE] = pose::Value4::From(transform->LocalScale());
        _restPoses.emplace_back(part.handle, part.rest);
    }
    _parts.push_back(part);
    return static_cast<int>(_parts.size() - 1);
}

// Needs the state tables from ApplyController. The order inside matters: tracks are bound first,
// the moves are gathered from the tracks, and the flags are set from the moves.
void Animator::BindParts() {
    _partsBound = true;
    _parts.clear();
    _tracks.clear();
    for (size_t l = 0; l < _playing->Layers().size(); ++l) {
        const auto& states = _playing->Layers()[l].states;
        for (size_t s = 0; s < states.size(); ++s) {
            StateBinding& binding = _states[_layerFirstState[l] + s];
            binding.firstTrack = _tracks.size();
            // A clip used by two states is bound once for each, which keeps every state's tracks
            // in one unbroken range. A state without a clip gets an empty range.
            if (states[s].clip) BindTracks(*states[s].clip);
            binding.trackCount = _tracks.size() - binding.firstTrack;
        }
    }
    _moves.clear();
    // The leading 0 lets layer l own the moves from entry l up to entry l + 1. Layers with 5 and 3
    // moves give 0, 5, 8.
    _layerFirstMove.assign(1, 0);
    for (size_t l = 0; l < _layers.size(); ++l) {
        const size_t first = _moves.size();
        for (size_t s = _layerFirstState[l]; s < (l + 1 < _layers.size() ? _layerFirstState[l + 1] : _states.size()); ++s) {
            for (size_t t = 0; t < _states[s].trackCount; ++t) {
                const TrackBinding& track = _tracks[_states[s].firstTrack + t];
                const Move move{track.part, track.channel};
                // Duplicates are looked for from this layer's first move only. Another layer may
                // list the same part and channel, since each layer is mixed on its own.
                const bool known = std::any_of(_moves.begin() + static_cast<long>(first), _moves.end(),
                                               [&](const Move& m) { return m.part == move.part && m.channel == move.channel; });
                if (!known) _moves.push_back(move);
            }
        }
        _layerFirstMove.push_back(_moves.size());
    }
    FlagMoves();
}

// Gives each state a row of bytes as long as its layer's move list, so that MixLayer can test move
// m by index instead of searching the tracks. If a layer has three moves and a state's clip makes
// only the last, its row is 0, 0, 1.
void Animator::FlagMoves() {
    _moveFlags.clear();
    for (size_t l = 0; l < _layers.size(); ++l) {
        const size_t firstMove = _layerFirstMove[l];
        const size_t moveCount = _layerFirstMove[l + 1] - firstMove;
        for (size_t s = _layerFirstState[l]; s < (l + 1 < _layers.size() ? _layerFirstState[l + 1] : _states.size()); ++s) {
            StateBinding& state = _states[s];
            state.firstMoveFlag = _moveFlags.size();
            _moveFlags.resize(_moveFlags.size() + moveCount, 0);
            for (size_t t = 0; t < state.trackCount; ++t) {
                const TrackBinding& track = _tracks[state.firstTrack + t];
                for (size_t m = 0; m < moveCount; ++m) {
                    const Move& move = _moves[firstMove + m];
                    if (move.part == track.part && move.channel == track.channel) _moveFlags[state.firstMoveFlag + m] = 1;
                }
            }
        }
    }
}

void Animator::BindTracks(const AnimationClip& clip) {
    for (size_t k = 0; k < clip.Tracks().size(); ++k) {
        const ClipTrack& track = clip.Tracks()[k];
        const int part = BindPart(track.part);
        if (part < 0) {
            // The clip was not checked against this model at load: its track is left out.
            platform::Log::Error("Animator on \"" + Owner().Path() + "\": the clip " + clip.Path() + " moves the part \"" +
                                 track.part + "\", which the model does not have");
            // Leaving a track out does not shift the others, because each binding stores its own
            // offset into the frame.
            continue;
        }
        const int channel = track.property == AnimatedProperty::Position   ? pose::POSITION
                            : track.property == AnimatedProperty::Rotation ? pose::ROTATION
                                                                           : pose::SCALE;
        // Gathers the channels over the clips of every state; WritePose leaves the remaining
        // channels of the transform untouched.
        _parts[static_cast<size_t>(part)].channels |= pose::Bit(channel);
        // The casts fit TrackBinding's narrow fields, so a part index must fit in 16 bits.
        _tracks.push_back({static_cast<uint32_t>(clip.TrackOffset(k)), static_cast<uint16_t>(part), static_cast<uint8_t>(channel)});
    }
}

// ---- the state machines -----------------------------------------------------------------

void Animator::Step(float seconds) {
    // The working buffers come from the animation service, so without one a step by hand does
    // nothing.
    if (AnimationService* service = AnimationService::Current()) Step(seconds, service->Scratch());
}

void Animator::Step(float seconds, pose::Scratch& scratch) {
    if (!_playing) return;
    // From here until it is cleared below, SetController and Rebind only leave a request, which
    // keeps the tables in place during the callbacks.
    _stepping = true;
    if (!_partsBound) BindParts();
    const float scaled = seconds * _speed;
    // A negative product becomes 0 as well, so a negative animator speed holds the pose and does
    // not play backwards.
    const float dt = std::isfinite(scaled) ? std::max(0.0f, scaled) : 0.0f;  // a bad speed holds the pose
    // A layer finishes before the next begins: a parameter set by a behaviour in layer 0 is seen
    // by layer 1 in the same step, and a trigger used up by layer 0 is already gone.
    for (int layer = 0; layer < LayerCount(); ++layer) StepLayer(layer, dt);
    scratch.Fit(_parts.size());
    EvaluatePose(scratch);
    WritePose(scratch);
    _stepping = false;
    // The pose just written was still the old controller's. The new one enters its default states
    // in the next step.
    if (_reapplyAfterStep) ApplyController();
}

// Calls the hook in the order the behaviours were made and passes over empty entries.
template <class Hook>
void Animator::ForEachBehaviour(int layer, int state, Hook hook) {
    const StateBinding& binding = BindingOf(layer, state);
    for (size_t i = 0; i < binding.behaviourCount; ++i) {
        if (StateMachineBehaviour* behaviour = _behaviours[binding.firstBehaviour + i].get()) hook(*behaviour);
    }
}

void Animator::StepLayer(int layer, float dt) {
    LayerPlay& play = _layers[static_cast<size_t>(layer)];
    // The first step enters the default state at time 0 and does not use dt, so that the start of
    // the clip is shown. A transition whose conditions already hold can still be taken at once.
    if (!play.entered) {
        play.entered = true;
        Enter(layer, play.current);
        TryTransitions(layer, 0.0f);
        return;
    }
    // Read before the time moves on, because ExitTimeReached needs both ends of the step.
    const float previous = InfoOf(layer, play.current, play.currentTime).normalizedTime;
    Advance(layer, play.current, play.currentTime, dt);
    // During a blend both states run, so both fire their events and updates.
    if (play.next >= 0) Advance(layer, play.next, play.nextTime, dt);
    if (_reapplyAfterStep) return;  // a behaviour or event changed the controller
    // Transitions are tested only outside a blend, so a running blend is not interrupted, and a
    // trigger set meanwhile waits for a later step.
    if (play.next < 0) {
        TryTransitions(layer, previous);
        return;
    }
    // Blend time follows the animator's speed but not the state's. With a duration of 0.25 and
    // steps of 0.125, the second step after the start ends the blend.
    play.blend += dt;
    if (play.blend >= play.blendDuration) {
        // Comes before the switch so that the behaviours are told about the state being left. The
        // destination then goes on from the time it reached while blending; it was entered when
        // the blend began.
        Exit(layer, play.current, play.currentTime);
        play.current = play.next;
        play.currentTime = play.nextTime;
        play.next = -1;
    }
}

void Animator::Advance(int layer, int state, float& time, float dt) {
    const AnimationClip* clip = StateOf(layer, state).clip;
    // Done before the start of the span is noted, so the events see one short forward span and not
    // a jump back. A 2 second clip drops 8192 seconds, which leaves its place within the pass as
    // it was.
    if (clip && clip->Loops() && time > LONG_PLAY_PASSES * clip->Length()) {
        time -= LONG_PLAY_PASSES * clip->Length();  // a state looped for days keeps its time precise
    }
    const float before = time;
    time += dt * StateOf(layer, state).speed;
    // Events come before the behaviours' updates, which therefore see whatever the events changed.
    FireEvents(state, layer, before, time);
    if (BindingOf(layer, state).behaviourCount == 0) return;
    const AnimatorStateInfo info = InfoOf(layer, state, time);
    ForEachBehaviour(layer, state, [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, info, layer); });
}

void Animator::Enter(int layer, int state) {
    // The span begins below zero so that it takes in an event placed at time 0 of the clip.
    FireEvents(state, layer, -1.0f, 0.0f);
    const AnimatorStateInfo info = InfoOf(layer, state, 0.0f);
    ForEachBehaviour(layer, state, [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, info, layer); });
}

void Animator::Exit(int layer, int state, float time) {
    const AnimatorStateInfo info = InfoOf(layer, state, time);
    ForEachBehaviour(layer, state, [&](StateMachineBehaviour& b) { b.OnStateExit(*this, info, layer); });
}

// State comes before layer here, the reverse of the neighbouring methods. Both are ints, so a
// swapped call would compile. A target path that finds nothing is skipped without a message.
void Animator::FireEvents(int state, int layer, float from, float to) {
    const AnimationClip* clip = StateOf(layer, state).clip;
    if (!clip) return;
    clip->ForEachEventPassed(from, to, [&](const ClipEvent& event) {
        Transform* target = event.target.empty() ? &GetTransform() : GetTransform().Find(event.target);
        if (target) WiredEventBase::Call(event.call, target->Owner(), {});
    });
}

// The exit time, if there is one, and every condition must hold. A transition with neither passes
// at the first test.
bool Animator::Passes(const StateTransition& transition, float previousNormalized, float normalized) const {
    if (transition.hasExitTime && !ExitTimeReached(transition.exitTime, previousNormalized, normalized)) return false;
    for (const TransitionCondition& c : transition.conditions) {
        // A condition holds the parameter's index, not its id.
        const ParameterValue& p = _parameters[static_cast<size_t>(c.parameter)];
        const bool isInt = _playing->Parameters()[static_cast<size_t>(c.parameter)].kind == Kind::Int;
        const float number = isInt ? static_cast<float>(p.i) : p.f;
        bool holds = false;
        switch (c.mode) {
            case Mode::If: holds = p.b; break;
            case Mode::IfNot: holds = !p.b; break;
            case Mode::Greater: holds = number > c.threshold; break;
            case Mode::Less: holds = number < c.threshold; break;
            // Compares whole numbers: the threshold loses its fraction, so 2.9 tests for 2.
            case Mode::Equals: holds = p.i == static_cast<int>(c.threshold); break;
            case Mode::NotEqual: holds = p.i != static_cast<int>(c.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

// Takes one transition at most, and the order in the lists is the priority. A chain of instant
// transitions therefore moves on by one state per step.
void Animator::TryTransitions(int layer, float previousNormalized) {
    const LayerPlay& play = _layers[static_cast<size_t>(layer)];
    const float normalized = InfoOf(layer, play.current, play.currentTime).normalizedTime;
    const AnimatorLayer& definition = _playing->Layers()[static_cast<size_t>(layer)];
    for (const StateTransition& t : definition.anyStateTransitions) {
        // Without this, an any-state transition would restart its own destination in each step in
        // which its conditions hold.
        if (t.destination == play.current && !t.canTransitionToSelf) continue;
        if (Passes(t, previousNormalized, normalized)) return StartTransition(layer, t);
    }
    for (const StateTransition& t : StateOf(layer, play.current).transitions) {
        if (Passes(t, previousNormalized, normalized)) return StartTransition(layer, t);
    }
}

void Animator::StartTransition(int layer, const StateTransition& transition) {
    // Triggers are cleared before the behaviours are called, so one that a behaviour sets again in
    // OnStateEnter or OnStateExit stays set for the next transition.
    for (const TransitionCondition& c : transition.conditions) {
        if (_playing->Parameters()[static_cast<size_t>(c.parameter)].kind == Kind::Trigger) {
            _parameters[static_cast<size_t>(c.parameter)].b = false;  // used up by this transition
        }
    }
    LayerPlay& play = _layers[static_cast<size_t>(layer)];
    // An instant change leaves and enters in one go and does not set a next state. It also keeps
    // blendDuration above zero whenever a next state is set, which the division in EvaluatePose
    // needs.
    if (transition.duration <= 0.0f) {
        Exit(layer, play.current, play.currentTime);
        play.current = transition.destination;
        play.currentTime = 0.0f;
        Enter(layer, play.current);
        return;
    }
    play.next = transition.destination;
    play.nextTime = 0.0f;
    play.blend = 0.0f;
    play.blendDuration = transition.duration;
    // Called after the fields are set, so a behaviour being entered finds IsInTransition true. The
    // source state's exit waits until the blend ends in StepLayer.
    Enter(layer, play.next);
}

// ---- the pose ---------------------------------------------------------------------------

void Animator::SampleState(int layer, int state, float time, pose::PartPose* into) const {
    // Writes only the channels the clip has tracks for. The rest of the target keeps its earlier
    // content, which may be left over from another layer, and MixLayer uses the move flags to
    // avoid reading it.
    const AnimationClip* clip = StateOf(layer, state).clip;
    if (!clip) return;
    float blend = 0.0f;
    const float* a = clip->FrameAt(clip->ClipTime(time), blend);
    // Frames lie one after another, a stride apart, so this is the frame that follows.
    const float* b = a + clip->Stride();
    const StateBinding& binding = BindingOf(layer, state);
    const TrackBinding* tracks = _tracks.data() + binding.firstTrack;
    for (size_t k = 0; k < binding.trackCount; ++k) {
        const TrackBinding& track = tracks[k];
        pose::Lerp(a + track.offset, b + track.offset, blend, into[track.part].channels[track.channel].v);
    }
}

void Animator::MixLayer(int layer, int fromState, int toState, pose::Scratch& scratch, float blend, float weight) const {
    // Plain pointers: the stores below would otherwise make the compiler reload every vector.
    pose::PartPose* poses = scratch.pose.data();
    const pose::PartPose* froms = scratch.from.data();
    const pose::PartPose* tos = fromState == toState ? froms : scratch.to.data();
    const uint8_t* fromMoves = _moveFlags.data() + BindingOf(layer, fromState).firstMoveFlag;
    const uint8_t* toMoves = _moveFlags.data() + BindingOf(layer, toState).firstMoveFlag;
    float* mixed = scratch.mixed.channels[0].v;
    const Move* moves = _moves.data() + _layerFirstMove[static_cast<size_t>(layer)];
    const size_t count = _layerFirstMove[static_cast<size_t>(layer) + 1] - _layerFirstMove[static_cast<size_t>(layer)];
    for (size_t m = 0; m < count; ++m) {
        const Move move = moves[m];
        float* out = poses[move.part].channels[move.channel].v;
        // A channel this state does not move stands in as the pose so far, so it blends from or to
        // what the lower layers left.
        const float* from = fromMoves[m] ? froms[move.part].channels[move.channel].v : out;
        const float* to = toMoves[m] ? tos[move.part].channels[move.channel].v : out;
        // At full weight the result goes straight to the pose. An input may be that same storage,
        // so Mix has to cope with reading and writing one place.
        if (weight >= 1.0f) {
            pose::Mix(move.channel, from, to, blend, out);
            continue;
        }
        // Two stages: blend the states, then move the pose towards the result. For a position
        // value with the pose at 10, states at 20 and 40, blend 0.5 and weight 0.25, the mix is 30
        // and the pose becomes 15.
        pose::Mix(move.channel, from, to, blend, mixed);
        pose::Mix(move.channel, out, mixed, weight, out);
    }
}

void Animator::EvaluatePose(pose::Scratch& scratch) const {
    // Starting from rest each step keeps layers from piling up over time, and returns a channel to
    // rest once no playing state moves it.
    for (size_t p = 0; p < _parts.size(); ++p) scratch.pose[p] = _parts[p].rest;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const LayerPlay& play = _layers[static_cast<size_t>(layer)];
        const float weight = GetLayerWeight(layer);
        // Only the pose skips such a layer; its states, events and behaviours have already run in
        // this step.
        if (weight <= 0.0f) continue;
        if (play.next < 0 && weight >= 1.0f) {
            // What the clip does not move stays as the layers below left it.
            SampleState(layer, play.current, play.currentTime, scratch.pose.data());
            continue;
        }
        SampleState(layer, play.current, play.currentTime, scratch.from.data());
        if (play.next < 0) {
            // The same state on both sides with a blend of 0 gives its plain sample, which the
            // weight then fades in.
            MixLayer(layer, play.current, play.current, scratch, 0.0f, weight);
            continue;
        }
        SampleState(layer, play.next, play.nextTime, scratch.to.data());
        MixLayer(layer, play.current, play.next, scratch, std::clamp(play.blend / play.blendDuration, 0.0f, 1.0f), weight);
    }
}

void Animator::WritePose(const pose::Scratch& scratch) {
    for (size_t p = 0; p < _parts.size(); ++p) {
        Part& part = _parts[p];
        if (!part.transform) continue;
        // Events and behaviours earlier in the step may have destroyed objects, so the handle is
        // checked before the transform is used. A part cleared here is passed over until the parts
        // are bound again.
        if (FindObject(part.handle) != part.object) {
            part.transform = nullptr;  // the part was destroyed: the others go on
            continue;
        }
        const pose::PartPose& pose = scratch.pose[p];
        // Channels that no bound clip moves are left to other code. One that some clip moves is
        // written in each step, even while the current state does not move it.
        if (part.channels & pose::Bit(pose::POSITION)) part.transform->SetLocalPosition(pose.channels[pose::POSITION].ToVector3());
        if (part.channels & pose::Bit(pose::ROTATION)) part.transform->SetLocalRotation(pose.channels[pose::ROTATION].ToQuaternion());
        if (part.channels & pose::Bit(pose::SCALE)) part.transform->SetLocalScale(pose.channels[pose::SCALE].ToVector3());
    }
}

// The casts pick the overloads that take a name, since each of these methods also has one that
// takes an id.
void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Field("_controller", &Animator::_controller)
        .Field("_speed", &Animator::_speed)
        .Method("SetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::SetTrigger))
        .Method("ResetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::ResetTrigger))
        .Method("SetBool", static_cast<void (Animator::*)(const std::string&, bool)>(&Animator::SetBool))
        .Method("SetFloat", static_cast<void (Animator::*)(const std::string&, float)>(&Animator::SetFloat))
        .Method("SetInteger", static_cast<void (Animator::*)(const std::string&, int)>(&Animator::SetInteger));
}


}  // namespace engine
