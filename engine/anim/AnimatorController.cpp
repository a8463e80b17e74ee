/*
 * Turns a JSON document into an animation controller's parameters and layers, checking names,
 * ranges and references on the way. ReadContent works from the outside in: parameters first, then
 * layer by layer down through states, transitions and conditions. That order matters, because
 * conditions are resolved to indices into the stored parameters, and transitions to indices into
 * the states of the layer being read. Bad content ends the load through ctx.Fail, and the lines
 * after such a call count on it not returning. Behaviours are kept as a type and a copy of their
 * JSON, from which Create builds instances.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimContent.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/content/TypeBuilder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace engine {
namespace {

using Kind = AnimatorParameter::Kind;
using Mode = TransitionCondition::Mode;

constexpr std::array<std::pair<const char*, Kind>, 4> KIND_NAMES = {
    {{"float", Kind::Float}, {"int", Kind::Int}, {"bool", Kind::Bool}, {"trigger", Kind::Trigger}}};
// Indexed by Mode: ReadCondition casts a word's position here straight to the enum, so the order
// must match the enumerators. "less" sits at 3, as does Mode::Less.
constexpr std::array<const char*, 6> MODE_WORDS = {"if", "ifNot", "greater", "less", "equals", "notEqual"};

// Decides which tests a parameter kind allows. A trigger takes only If, a float only Greater and
// Less, while an int takes all four comparisons.
bool ModeFits(Mode mode, Kind kind) {
    switch (mode) {
        case Mode::If: return kind == Kind::Bool || kind == Kind::Trigger;
        case Mode::IfNot: return kind == Kind::Bool;
        case Mode::Greater:
        case Mode::Less: return kind == Kind::Float || kind == Kind::Int;
        case Mode::Equals:
        case Mode::NotEqual: return kind == Kind::Int;
    }
    // Reached only by a value outside the enumerators, which fits no kind.
    return false;
}

// Returns the first match or -1. ReadLayer relies on getting the first one to detect duplicate
// names.
int FindState(const AnimatorLayer& layer, const std::string& name) {
    for (size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// Builds an instance through the type's factory, then fills it from the stored JSON. ReadBehaviour
// also calls this once per definition as a trial, so a bad field already shows at load time.
std::unique_ptr<StateMachineBehaviour> BehaviourDefinition::Create(LoadContext& ctx) const {
    std::unique_ptr<Object> created = type->create();
    // Checked while created still owns the object, so a failure here destroys it. The static_cast
    // below is valid only after this test.
    if (!dynamic_cast<StateMachineBehaviour*>(created.get())) ctx.Fail("\"" + type->name + "\" is not a state behaviour type");
    std::unique_ptr<StateMachineBehaviour> behaviour(static_cast<StateMachineBehaviour*>(created.release()));
    // "type" chose the class and is no field of it, so it is named apart from the fields to read.
    content::ReadFields(*type, static_cast<Object*>(behaviour.get()), *fields, ctx, {"type"});
    return behaviour;
}

// Linear search by hash alone. The result stays usable as an index because parameters are only
// ever appended.
int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

void AnimatorController::ReadContent(const Json& document, LoadContext& ctx) {
    anim_content::RequireObject(document, ctx, {"format", "type", "guid", "parameters", "layers"});
    // Parameters may be absent, but they must be read before the layers wherever they stand in the
    // document: ReadCondition looks them up in _parameters.
    if (const Json* parameters = json::Member(document, "parameters")) {
        content::RequireArray(*parameters, ctx);
        for (const Json& p : *parameters) ReadParameter(p, ctx);
    }
    const Json* layers = json::Member(document, "layers");
    if (!layers || !layers->is_array() || layers->empty()) ctx.Fail("a controller needs a list of \"layers\"");
    for (const Json& layer : *layers) ReadLayer(layer, ctx);
    // Clears the object name set for error messages, so the last layer's name does not stick to
    // later ones.
    ctx.SetObject("");
}

void AnimatorController::ReadParameter(const Json& value, LoadContext& ctx) {
    using namespace anim_content;
    RequireObject(value, ctx, {"name", "kind", "default"});
    AnimatorParameter p;
    p.name = Require<std::string>(value, "name", ctx);
    ctx.SetObject("parameter \"" + p.name + "\"");
    p.hash = AnimatorHash(p.name);
    // Tests the hash, not the text, because lookups see nothing else; two different names with the
    // same hash are refused too. The parameter is not stored yet, so it cannot match itself.
    if (FindParameter(p.hash) >= 0) ctx.Fail("the name is used by another parameter");
    p.kind = ReadName<Kind>(value, "kind", ctx, KIND_NAMES, Kind::Float);
    // The kind decides which default field is filled and which JSON type "default" must have; the
    // other default fields keep their initial values.
    switch (p.kind) {
        case Kind::Float: p.defaultFloat = Read<float>(value, "default", ctx, 0.0f); break;
        case Kind::Int: p.defaultInt = Read<int>(value, "default", ctx, 0); break;
        case Kind::Bool: p.defaultBool = Read<bool>(value, "default", ctx, false); break;
        case Kind::Trigger:
            if (json::Member(value, "default")) ctx.Fail("a trigger has no default");
            break;
    }
    _parameters.push_back(std::move(p));
}

void AnimatorController::ReadLayer(const Json& value, LoadContext& ctx) {
    using namespace anim_content;
    RequireObject(value, ctx, {"name", "weight", "defaultState", "states", "anyState"});
    // The layer is appended before it is read because ReadState fetches it again with
    // _layers.back(). No other layer may be added until this one is done, or the reference would
    // dangle.
    AnimatorLayer& layer = _layers.emplace_back();
    // The size already counts this layer, so an unnamed first layer becomes "Layer 1".
    layer.name = Read<std::string>(value, "name", ctx, "Layer " + std::to_string(_layers.size()));
    ctx.SetObject("layer \"" + layer.name + "\"");
    layer.weight = Read<float>(value, "weight", ctx, 1.0f);
    // Negating the accepted range also refuses NaN, which fails every comparison. The speed, exit
    // time and duration checks are written the same way.
    if (!(layer.weight >= 0.0f && layer.weight <= 1.0f)) ctx.Fail("a layer's weight lies in 0..1");

    const Json* states = json::Member(value, "states");
    if (!states || !states->is_array() || states->empty()) ctx.Fail("a layer needs a list of \"states\"");
    // Names first, so transitions may lead to states further down the list.
    layer.states.resize(states->size());
    for (size_t i = 0; i < states->size(); ++i) {
        // The name is not known yet, so messages give the position counted from 1.
        ctx.SetObject("layer \"" + layer.name + "\" state " + std::to_string(i + 1));
        RequireObject((*states)[i], ctx, {"name", "clip", "speed", "behaviours", "transitions"});
        AnimatorState& state = layer.states[i];
        state.name = Require<std::string>((*states)[i], "name", ctx);
        state.nameHash = AnimatorHash(state.name);
        // An earlier state with the same name is found first. With Idle, Walk, Idle, the search at
        // i = 2 returns 0 and the load fails.
        if (FindState(layer, state.name) != static_cast<int>(i)) ctx.Fail("two states are named \"" + state.name + "\"");
    }
    // Second pass: all names are in place now, so a transition can be resolved to any state of the
    // layer, its own included.
    for (size_t i = 0; i < states->size(); ++i) {
        ctx.SetObject("layer \"" + layer.name + "\" state \"" + layer.states[i].name + "\"");
        ReadState(layer.states[i], (*states)[i], ctx);
    }
    ctx.SetObject("layer \"" + layer.name + "\"");
    // Without "defaultState" the first state in the list is used; the list was checked above to be
    // non-empty.
    const std::string defaultName = Read<std::string>(value, "defaultState", ctx, layer.states.front().name);
    layer.defaultState = FindState(layer, defaultName);
    if (layer.defaultState < 0) ctx.Fail("the default state \"" + defaultName + "\" is not a state of the layer");
    ctx.SetObject("layer \"" + layer.name + "\" any state");
    ReadTransitions(layer.anyStateTransitions, json::Member(value, "anyState"), layer, true, ctx);
}

// Fills in all but the name and its hash, which ReadLayer has set. The state must belong to the
// last layer in _layers, as its transitions are resolved there.
void AnimatorController::ReadState(AnimatorState& state, const Json& value, LoadContext& ctx) const {
    using namespace anim_content;
    // Without "clip" the pointer stays null, which marks an empty state.
    state.clip = Read<AnimationClip*>(value, "clip", ctx, nullptr);
    state.speed = Read<float>(value, "speed", ctx, 1.0f);
    if (!(state.speed >= 0.0f && state.speed <= 100.0f)) ctx.Fail("a state's speed lies in 0..100");
    if (const Json* behaviours = json::Member(value, "behaviours")) {
        content::RequireArray(*behaviours, ctx);
        for (const Json& b : *behaviours) state.behaviours.push_back(ReadBehaviour(b, ctx));
    }
    const AnimatorLayer& layer = _layers.back();
    ReadTransitions(state.transitions, json::Member(value, "transitions"), layer, false, ctx);
}

// A missing list is valid and leaves the target as it is. Transitions keep the order of the
// document.
void AnimatorController::ReadTransitions(std::vector<StateTransition>& into, const Json* list,
                                         const AnimatorLayer& layer, bool fromAnyState, LoadContext& ctx) const {
    if (!list) return;
    content::RequireArray(*list, ctx);
    for (const Json& t : *list) into.push_back(ReadTransition(t, layer, fromAnyState, ctx));
}

// Resolves the destination by name within the given layer, so a transition cannot cross layers. It
// needs the names of all that layer's states to be set beforehand.
StateTransition AnimatorController::ReadTransition(const Json& value, const AnimatorLayer& layer, bool fromAnyState,
                                                   LoadContext& ctx) const {
    using namespace anim_content;
    RequireObject(value, ctx, {"to", "conditions", "exitTime", "duration", "canTransitionToSelf"});
    StateTransition t;
    const std::string to = Require<std::string>(value, "to", ctx);
    t.destination = FindState(layer, to);
    if (t.destination < 0) ctx.Fail("a transition leads to \"" + to + "\", which is not a state of the layer");
    // Presence is recorded apart from the value, since 0 is a valid exit time. There is no upper
    // limit: 1.5 means halfway through the second pass of the clip.
    if (json::Member(value, "exitTime")) {
        t.hasExitTime = true;
        t.exitTime = Read<float>(value, "exitTime", ctx, 1.0f);
        if (!(t.exitTime >= 0.0f)) ctx.Fail("an exit time is a number from 0 on");
    }
    t.duration = Read<float>(value, "duration", ctx, 0.0f);
    if (!(t.duration >= 0.0f)) ctx.Fail("a transition's duration is a number from 0 on");
    t.canTransitionToSelf = Read<bool>(value, "canTransitionToSelf", ctx, false);
    // A state's own transition may still name that state as its destination; only the flag is
    // refused here.
    if (t.canTransitionToSelf && !fromAnyState) ctx.Fail("only an any-state transition can lead to its own state");
    if (const Json* conditions = json::Member(value, "conditions")) {
        content::RequireArray(*conditions, ctx);
        for (const Json& c : *conditions) t.conditions.push_back(ReadCondition(c, ctx));
    }
    // It would fire on every step and never let the state play.
    if (t.conditions.empty() && !t.hasExitTime) ctx.Fail("a transition to \"" + to + "\" needs a condition or an exit time");
    return t;
}

// Reads a short array such as ["Speed", "greater", 0.1] and ties it to a parameter index. The mode
// is checked against the parameter's kind before the threshold is looked at.
TransitionCondition AnimatorController::ReadCondition(const Json& value, LoadContext& ctx) const {
    // The size is tested before the elements, so value[0] and value[1] exist when their types are
    // checked.
    if (!value.is_array() || value.size() < 2 || value.size() > 3 || !value[0].is_string() || !value[1].is_string()) {
        ctx.Fail("a condition is [parameter, mode] or [parameter, mode, threshold], found " + json::Describe(value));
    }
    TransitionCondition c;
    const std::string name = value[0].get<std::string>();
    c.parameter = FindParameter(AnimatorHash(name));
    if (c.parameter < 0) ctx.Fail("a condition reads \"" + name + "\", which is not a parameter");
    const std::string mode = value[1].get<std::string>();
    c.mode = static_cast<Mode>(anim_content::FindName(mode, MODE_WORDS, ctx));
    const AnimatorParameter& p = _parameters[static_cast<size_t>(c.parameter)];
    if (!ModeFits(c.mode, p.kind)) ctx.Fail("\"" + mode + "\" does not apply to the parameter \"" + name + "\"");
    const bool needsThreshold = c.mode != Mode::If && c.mode != Mode::IfNot;
    // Refuses both a missing and a surplus threshold. ["Jump", "if"] gives false != false and
    // passes; ["Speed", "greater"] gives true != false and fails.
    if (needsThreshold != (value.size() == 3)) {
        ctx.Fail(needsThreshold ? "the condition on \"" + name + "\" needs a threshold"
                                : "the condition on \"" + name + "\" takes no threshold");
    }
    if (needsThreshold) {
        if (!value[2].is_number()) ctx.Fail("a threshold is a number");
        // Kept as a float for int parameters as well, so one field serves both kinds.
        c.threshold = value[2].get<float>();
    }
    return c;
}

// Resolves the type by its registered name and stores the whole JSON object beside it, leaving the
// fields to be read by Create.
BehaviourDefinition AnimatorController::ReadBehaviour(const Json& value, LoadContext& ctx) const {
    const Json* typeName = json::Member(value, "type");
    if (!typeName || !typeName->is_string()) ctx.Fail("a state behaviour needs a \"type\"");
    const std::string name = typeName->get<std::string>();
    BehaviourDefinition definition;
    definition.type = TypeRegistry::Instance().Find(name);
    // Components and assets are refused before anything is constructed. The factory must be
    // present because Create calls it without a test; whether the type really is a behaviour shows
    // only there.
    if (!definition.type || !definition.type->create || definition.type->isComponent || definition.type->isAsset) {
        ctx.Fail("\"" + name + "\" is not a state behaviour type");
    }
    // A copy, so the definition does not depend on the document staying alive. Copies of the
    // definition share this one object.
    definition.fields = std::make_shared<const Json>(value);
    definition.Create(ctx);  // refuses bad fields now rather than when an animator meets the controller
    return definition;
}


}  // namespace engine
