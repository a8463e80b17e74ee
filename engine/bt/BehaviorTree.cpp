/*
 * Drives one tree instance through its life: Awake builds it from the asset, OnEnable may start or
 * resume it, Update ticks it, and disabling pauses or ends it. _running stays true through a
 * pause, so a tick needs _running set and _paused clear. While _ticking is set, stop, restart and
 * swap requests are only noted, and Update carries them out after the tick, so the instance isn't
 * torn down under its own nodes.
 */
#include "engine/bt/BehaviorTree.h"

#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/bt/Node.h"
#include "engine/content/ContentError.h"
#include "engine/nav/NavMeshAgent.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace engine {

BehaviorTree::BehaviorTree() = default;

BehaviorTree::~BehaviorTree() = default;

void BehaviorTree::Describe(TypeBuilder<BehaviorTree>& t) {
    t.Field("_tree", &BehaviorTree::_tree)
        .Field("_startWhenEnabled", &BehaviorTree::_startWhenEnabled)
        .Field("_pauseWhenDisabled", &BehaviorTree::_pauseWhenDisabled)
        .Field("_restartWhenComplete", &BehaviorTree::_restartWhenComplete)
        .Method("EnableBehavior", &BehaviorTree::EnableBehavior)
        .Method("Restart", &BehaviorTree::Restart);
}

void BehaviorTree::Awake() { Build(); }

void BehaviorTree::OnEnable() {
    // A tree that disabling paused goes on where it was, whatever the start flag.
    if (_paused) return Resume();
    if (_startWhenEnabled) EnableBehavior();
}

void BehaviorTree::OnDisable() { DisableBehavior(_pauseWhenDisabled); }

void BehaviorTree::OnDestroy() {
    if (_instance) _instance->Stop();
    _running = false;
}

void BehaviorTree::HaltAgent(bool keepPath) {
    // Whatever the tasks left behind, an animal whose tree no longer runs stays where it is.
    NavMeshAgent* agent = GetComponent<NavMeshAgent>();
    if (!agent || !agent->IsActiveAndEnabled()) return;
    if (keepPath) {
        agent->SetStopped(true);
    } else {
        agent->ResetPath();
    }
}

void BehaviorTree::Update() {
    if (!_running || _paused || !_instance) return;
    _ticking = true;
    _status = _instance->Tick();
    _ticking = false;
    // Checked before the result, since a request made during the tick overrides what the tick
    // returned.
    if (_deferred != Deferred::None) return ApplyDeferred();
    if (_status == TaskStatus::Running) return;
    if (_restartWhenComplete) {
        // _running stays true, so the next Update ticks the stopped instance again; _status keeps
        // the result until then.
        _instance->Stop();
    } else {
        _running = false;
        HaltAgent(false);
    }
}

void BehaviorTree::ApplyDeferred() {
    // Cleared before acting, or the next tick would apply the same request again. _ticking is
    // already false, so the calls below run now instead of being deferred a second time.
    const Deferred deferred = std::exchange(_deferred, Deferred::None);
    if (deferred == Deferred::Stop) DisableBehavior();
    if (deferred == Deferred::Restart) Restart();
    if (deferred == Deferred::Swap) SetAsset(_deferredTree);
}

bool BehaviorTree::Defer(Deferred what, BehaviorTreeAsset* tree) {
    if (!_ticking) return false;
    // One slot, so the last request in a tick wins: a stop followed by a restart only restarts.
    _deferred = what;
    _deferredTree = tree;
    return true;
}

void BehaviorTree::SetAsset(BehaviorTreeAsset* tree) {
    if (Defer(Deferred::Swap, tree)) return;
    if (_instance) _instance->Stop();
    if (_running) HaltAgent(false);
    // Both flags must be clear before EnableBehavior below, which would otherwise return early or
    // try to resume the new instance.
    _running = false;
    _paused = false;
    _tree = tree;
    Build();
    if (IsActiveAndEnabled() && _startWhenEnabled) EnableBehavior();
}

void BehaviorTree::Build() {
    // If Instantiate throws a ContentError, _instance stays null and the component sits idle.
    _instance.reset();
    if (!_tree) return;
    try {
        _instance = _tree->Instantiate(*this);
    } catch (const ContentError& e) {
        platform::Log::Error(Owner().Path() + ": " + e.what());
    }
}

void BehaviorTree::EnableBehavior() {
    if (!_instance) return;
    // Tested before _running, which is also true for a paused tree and would end the call without
    // resuming.
    if (_paused) return Resume();
    if (_running) return;
    BeginRun();
}

void BehaviorTree::BeginRun() {
    // Set before the notice: a listener that stops the tree needs _running, and one added during
    // the notice is then called at once by AddStartListener, since the copied list lacks it.
    _running = true;
    _status = TaskStatus::Running;
    NotifyStarted();
}

void BehaviorTree::Resume() {
    if (!_paused) return;
    _paused = false;
    _instance->Pause(false);
}

void BehaviorTree::DisableBehavior(bool pause) {
    if (!_running || !_instance) return;
    if (pause) {
        if (!_paused) _instance->Pause(true);
        _paused = true;
        HaltAgent(true);
        return;
    }
    if (Defer(Deferred::Stop)) return;
    _instance->Stop();
    _running = false;
    _paused = false;
    HaltAgent(false);
}

void BehaviorTree::Restart() {
    // Works on a finished or never started tree too. Start listeners aren't told, as the notice
    // comes from BeginRun.
    if (!_instance || Defer(Deferred::Restart)) return;
    _instance->Stop();
    _paused = false;
    _running = true;
    _status = TaskStatus::Running;
}

int BehaviorTree::AddStartListener(StartListener listener) {
    const int id = _nextListenerId++;
    _startListeners.emplace_back(id, std::move(listener));
    if (_running) _startListeners.back().second(*this);
    return id;
}

void BehaviorTree::RemoveStartListener(int id) {
    std::erase_if(_startListeners, [id](const auto& entry) { return entry.first == id; });
}

void BehaviorTree::NotifyStarted() {
    // A listener may add or remove listeners; it hears only of those present when the tree started.
    const auto listeners = _startListeners;
    for (const auto& [id, listener] : listeners) listener(*this);
}

// Null until Awake has built the instance, so a value written earlier is warned about and lost.
VariableBase* BehaviorTree::GetVariable(std::string_view name) const {
    return _instance ? _instance->Variables().Find(name) : nullptr;
}

void BehaviorTree::WarnVariable(std::string_view name, const VariableBase* found) {
    // Keyed by name alone and kept across swaps, so a name is reported once per component
    // whichever way it failed.
    if (std::find(_warnedNames.begin(), _warnedNames.end(), name) != _warnedNames.end()) return;
    _warnedNames.emplace_back(name);
    const std::string tree = _tree ? _tree->Path() : std::string("no tree");
    platform::Log::Warning(Owner().Path() + ": " + tree + ": " +
                           (found ? "the variable \"" + std::string(name) + "\" is a " + found->Type().name +
                                        ", not the kind written"
                                  : "no variable \"" + std::string(name) + "\""));
}

void BehaviorTree::SendEventWith(std::string_view name, std::span<const std::any> arguments) {
    if (_instance) _instance->SendEvent(name, arguments);
}

void BehaviorTree::ResetTaskValues() {
    if (_instance) _instance->ResetTasks();
}

nlohmann::ordered_json BehaviorTree::Dump() const {
    // _status still holds the last tick's result during a pause, so the pause is shown in its
    // place.
    nlohmann::ordered_json dump{{"tree", _tree ? nlohmann::ordered_json(_tree->Path()) : nullptr},
                                {"status", _paused ? "paused" : StatusName(_status)}};
    nlohmann::ordered_json branches = nlohmann::ordered_json::array();
    nlohmann::ordered_json variables = nlohmann::ordered_json::object();
    if (_instance) {
        std::vector<const Node*> leaves;
        _instance->RunningLeaves(leaves);
        for (const Node* leaf : leaves) branches.push_back(leaf->Path());
        const Blackboard& board = _instance->Variables();
        for (size_t i = 0; i < board.Count(); ++i) variables[board.NameAt(i)] = board.At(i).Type().dump(board.At(i));
    }
    dump["activeBranch"] = branches;
    dump["variables"] = variables;
    return dump;
}

}  // namespace engine
