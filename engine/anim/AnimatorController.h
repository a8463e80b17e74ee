#pragma once

#include "engine/content/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationClip;
class StateMachineBehaviour;
struct TypeInfo;

struct AnimatorParameter {
    enum class Kind { Float, Int, Bool, Trigger };

    std::string name;
    int hash = 0;
    Kind kind = Kind::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct TransitionCondition {
    // if / ifNot: a bool or trigger; greater / less: a float or int; equals / notEqual: an int.
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };

    int parameter = 0;  // index into the controller's parameters
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

struct StateTransition {
    int destination = 0;  // index into the layer's states
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;   // normalized time of the source state
    float duration = 0.0f;   // seconds of blending
    bool canTransitionToSelf = false;  // any-state transitions only
};

// A behaviour on a state, made anew for every animator from its type and fields.
struct BehaviourDefinition {
    const TypeInfo* type = nullptr;
    std::shared_ptr<const Json> fields;

    // A new instance; reading a field that fails throws through ctx.
    std::unique_ptr<StateMachineBehaviour> Create(LoadContext& ctx) const;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    const AnimationClip* clip = nullptr;  // null: an empty state that holds the pose
    float speed = 1.0f;
    std::vector<StateTransition> transitions;
    std::vector<BehaviourDefinition> behaviours;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1.0f;  // the first layer always counts fully
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<StateTransition> anyStateTransitions;  // tried before the current state's own
};

// An animation controller (content/anim): parameters, and layers of states with their clips,
// transitions and behaviours. Shared by every animator that plays it; read-only.
//   {"format": 1, "type": "AnimatorController",
//    "parameters": [{"name": "Speed", "kind": "float"}, {"name": "Jump", "kind": "trigger"}],
//    "layers": [{"name": "Base", "defaultState": "Idle",
//                "states": [{"name": "Idle", "clip": "anim/clips/idle.json", "speed": 1,
//                            "behaviours": [{"type": "LoopAudioSMB", "_type": 0}],
//                            "transitions": [{"to": "Walk", "conditions": [["Speed", "greater", 0.1]],
//                                             "duration": 0.25}]}],
//                "anyState": [{"to": "Jump", "conditions": [["Jump", "if"]], "duration": 0.1}]}]}
class AnimatorController : public Asset {
public:
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return _layers; }
    // The index of the parameter with this name hash, or -1.
    int FindParameter(int hash) const;

    void ReadContent(const Json& document, LoadContext& ctx) override;

private:
    void ReadParameter(const Json& value, LoadContext& ctx);
    void ReadLayer(const Json& value, LoadContext& ctx);
    void ReadState(AnimatorState& state, const Json& value, LoadContext& ctx) const;
    void ReadTransitions(std::vector<StateTransition>& into, const Json* list, const AnimatorLayer& layer,
                         bool fromAnyState, LoadContext& ctx) const;
    StateTransition ReadTransition(const Json& value, const AnimatorLayer& layer, bool fromAnyState,
                                   LoadContext& ctx) const;
    TransitionCondition ReadCondition(const Json& value, LoadContext& ctx) const;
    BehaviourDefinition ReadBehaviour(const Json& value, LoadContext& ctx) const;

    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
};

}  // namespace engine
