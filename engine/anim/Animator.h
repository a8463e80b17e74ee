#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/PoseMath.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationClip;
class StateMachineBehaviour;
template <class C>
class TypeBuilder;

// Plays an animation controller on the parts of its object's model: keeps the parameter values,
// runs each layer's state machine (transitions, state behaviours, clip events) and poses the
// parts, once per frame in the runtime's animation step. A parameter the controller lacks is a
// warning, once per name, and otherwise ignored.
class Animator : public Component {
public:
    // The id of a parameter or state name, to compute once and pass instead of the text.
    static constexpr int StringToHash(std::string_view name) { return AnimatorHash(name); }

    AnimatorController* Controller() const { return _controller; }
    // Starts the controller over from its default states; made after the current step when
    // called from inside one (a state behaviour, an animation event).
    void SetController(AnimatorController* controller);
    // Multiplies the time of every state; 0 holds the pose.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value, &name); }
    void SetFloat(int id, float value) { SetFloat(id, value, nullptr); }
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name), &name); }
    float GetFloat(int id) const { return GetFloat(id, nullptr); }
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value, &name); }
    void SetInteger(int id, int value) { SetInteger(id, value, nullptr); }
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name), &name); }
    int GetInteger(int id) const { return GetInteger(id, nullptr); }
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value, &name); }
    void SetBool(int id, bool value) { SetBool(id, value, nullptr); }
    // Also reads whether a trigger is set and not yet used.
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name), &name); }
    bool GetBool(int id) const { return GetBool(id, nullptr); }
    // A trigger stays set until a transition that tests it is taken, or until it is reset.
    void SetTrigger(const std::string& name) { SetTriggerValue(StringToHash(name), true, &name); }
    void SetTrigger(int id) { SetTriggerValue(id, true, nullptr); }
    void ResetTrigger(const std::string& name) { SetTriggerValue(StringToHash(name), false, &name); }
    void ResetTrigger(int id) { SetTriggerValue(id, false, nullptr); }
    bool HasParameter(int id) const;

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    // The state a layer plays (the source while it blends into another); empty for a bad layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state a layer blends into; empty when it does not.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // 0..1; the first layer always counts fully.
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Back to the default states, with the parts found and their rest poses read again from how
    // they stand now. (A new controller keeps the rest poses first read.)
    void Rebind();
    // One animation step: the state machines with their behaviours and events, then the pose.
    // The animation service makes one every frame; a disabled animator can be stepped by hand.
    void Step(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Animator>& t);

private:
    friend class AnimationService;

    void Step(float seconds, pose::Scratch& scratch);

    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerPlay {
        int current = 0;
        float currentTime = 0.0f;  // seconds of clip played in the state
        int next = -1;
        float nextTime = 0.0f;
        float blend = 0.0f;  // seconds into the transition
        float blendDuration = 0.0f;
        float weight = 1.0f;
        bool entered = false;
    };
    struct Part {
        Transform* transform = nullptr;  // null once its object is gone
        const Object* object = nullptr;
        Handle handle;
        uint8_t channels = 0;  // bits of the pose::Channel values any clip moves
        pose::PartPose rest;
    };
    struct StateBinding {
        size_t firstTrack = 0;  // into _tracks
        size_t trackCount = 0;
        size_t firstMoveFlag = 0;  // into _moveFlags: which of its layer's moves the state's clip makes
        size_t firstBehaviour = 0;
        size_t behaviourCount = 0;
    };

    void SetFloat(int id, float value, const std::string* name);
    float GetFloat(int id, const std::string* name) const;
    void SetInteger(int id, int value, const std::string* name);
    int GetInteger(int id, const std::string* name) const;
    void SetBool(int id, bool value, const std::string* name);
    bool GetBool(int id, const std::string* name) const;
    void SetTriggerValue(int id, bool value, const std::string* name);
    // The parameter of that id and kind, or null after a warning (once per id).
    ParameterValue* Find(int id, AnimatorParameter::Kind kind, const std::string* name) const;
    void WarnOnce(int id, const std::string& message) const;

    void ApplyController();
    void MakeBehaviours();
    void BindParts();
    int BindPart(const std::string& path);
    void BindTracks(const AnimationClip& clip);
    void FlagMoves();

    const AnimatorState& StateOf(int layer, int state) const;
    const StateBinding& BindingOf(int layer, int state) const { return _states[_layerFirstState[layer] + state]; }
    AnimatorStateInfo InfoOf(int layer, int state, float time) const;
    void StepLayer(int layer, float dt);
    void Advance(int layer, int state, float& time, float dt);
    void Enter(int layer, int state);
    void Exit(int layer, int state, float time);
    void FireEvents(int state, int layer, float from, float to);
    template <class Hook>
    void ForEachBehaviour(int layer, int state, Hook hook);
    // Takes the first transition that holds: any-state ones first, then the current state's.
    void TryTransitions(int layer, float previousNormalized);
    bool Passes(const StateTransition& transition, float previousNormalized, float normalized) const;
    void StartTransition(int layer, const StateTransition& transition);

    void EvaluatePose(pose::Scratch& scratch) const;
    void SampleState(int layer, int state, float time, pose::PartPose* into) const;
    // The pose so far towards the state sampled into `from` blended into the one in `to`, by the
    // layer's weight; what a state does not move counts as the pose so far.
    void MixLayer(int layer, int fromState, int toState, pose::Scratch& scratch, float blend, float weight) const;
    void WritePose(const pose::Scratch& scratch);

    AnimatorController* _controller = nullptr;
    float _speed = 1.0f;

    const AnimatorController* _playing = nullptr;  // what the buffers below were made for
    bool _stepping = false;
    bool _reapplyAfterStep = false;
    bool _partsBound = false;
    int _serviceSlot = -1;  // its place in the animation service's list
    mutable std::vector<ParameterValue> _parameters;  // mutable: Find serves getters too
    std::vector<LayerPlay> _layers;
    std::vector<size_t> _layerFirstState;
    std::vector<StateBinding> _states;
    std::vector<std::unique_ptr<StateMachineBehaviour>> _behaviours;
    // A clip track found on the model: where its value lies in a baked frame, and what it moves.
    struct TrackBinding {
        uint32_t offset = 0;
        uint16_t part = 0;
        uint8_t channel = 0;  // a pose::Channel
    };
    std::vector<TrackBinding> _tracks;  // every state's, a state's side by side
    // What any clip of a layer moves, each layer's side by side from _layerFirstMove.
    struct Move {
        uint16_t part = 0;
        uint8_t channel = 0;  // a pose::Channel
    };
    std::vector<Move> _moves;
    std::vector<size_t> _layerFirstMove;  // one past the last layer too
    std::vector<uint8_t> _moveFlags;
    std::vector<Part> _parts;
    // The pose of every part as it stood before any controller moved it, kept across controllers.
    std::vector<std::pair<Handle, pose::PartPose>> _restPoses;
    mutable std::vector<int> _warned;
};

}  // namespace engine
