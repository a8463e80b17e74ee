#pragma once

#include "engine/bt/TransformRef.h"
#include "engine/bt/TreeInstance.h"
#include "engine/bt/Variable.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class BehaviorTreeAsset;

namespace detail {
// The value a tree variable holds for what code passes: text for string literals, weak handles
// for objects, components and transforms.
template <class T>
auto ToTreeValue(const T& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_convertible_v<D, std::string> && !std::is_same_v<D, std::string>) {
        return std::string(value);
    } else if constexpr (std::is_same_v<D, Transform*>) {
        return TransformRef(value);
    } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_pointer_t<D>> &&
                         !std::is_base_of_v<Asset, std::remove_pointer_t<D>>) {
        return Ref<std::remove_pointer_t<D>>(value);
    } else {
        return D(value);
    }
}
}  // namespace detail

// Runs a behaviour tree on its object: one tick per frame in the update phase while the tree is
// enabled and not paused. Code writes the tree's variables and sends it events by name; it never
// reads back what the tree decided.
class BehaviorTree : public Component {
public:
    using StartListener = std::function<void(BehaviorTree&)>;

    BehaviorTree();
    ~BehaviorTree() override;

    const BehaviorTreeAsset* Asset() const { return _tree; }
    // Swaps the tree: the old instance ends, a new one is built (and starts when enabled).
    void SetAsset(BehaviorTreeAsset* tree);

    // Whether enabling the component starts the tree (true), disabling it only pauses the tree
    // (false), and a finished tree starts again from its root on the next frame (false).
    bool StartWhenEnabled() const { return _startWhenEnabled; }
    void SetStartWhenEnabled(bool start) { _startWhenEnabled = start; }
    bool PauseWhenDisabled() const { return _pauseWhenDisabled; }
    void SetPauseWhenDisabled(bool pause) { _pauseWhenDisabled = pause; }
    bool RestartWhenComplete() const { return _restartWhenComplete; }
    void SetRestartWhenComplete(bool restart) { _restartWhenComplete = restart; }

    // Starts the tree from its root, or resumes a paused one. A start raises the started notice.
    void EnableBehavior();
    // Ends every running task; with pause, keeps them to resume later instead.
    void DisableBehavior(bool pause = false);
    void Pause() { DisableBehavior(true); }
    void Resume();
    // Ends what runs and starts again from the root; the variables keep their values.
    void Restart();
    // Started and not yet finished or disabled (a paused tree still runs).
    bool IsRunning() const { return _running; }
    bool IsPaused() const { return _paused; }
    // The root's result when the tree last finished; Running while it runs.
    TaskStatus ExecutionStatus() const { return _status; }

    // The started notice. A listener added while the tree runs is told at once, so code that
    // enables the tree before listening still hears of its start.
    int AddStartListener(StartListener listener);
    void RemoveStartListener(int id);

    // Writes a variable by name; an unknown name or another kind is logged once and ignored.
    template <class T>
    void SetVariableValue(std::string_view name, const T& value) {
        using Stored = decltype(detail::ToTreeValue(value));
        if (Stored* slot = VariableSlot<Stored>(name)) *slot = detail::ToTreeValue(value);
    }
    VariableBase* GetVariable(std::string_view name) const;
    template <class T>
    const T* GetVariableValue(std::string_view name) const {
        const VariableBase* variable = GetVariable(name);
        return variable ? variable->As<T>() : nullptr;
    }

    // Sends an event with up to three arguments (the last may be a TreeCallback).
    template <class... A>
    void SendEvent(std::string_view name, const A&... arguments) {
        static_assert(sizeof...(A) <= 3, "an event carries at most three arguments");
        const std::array<std::any, sizeof...(A)> values{std::any(detail::ToTreeValue(arguments))...};
        SendEventWith(name, values);
    }
    void SendEventWith(std::string_view name, std::span<const std::any> arguments);

    // Each task's reset of its inputs to their defaults.
    void ResetTaskValues();

    // The tree, its state, its running branches (node paths) and its variables, for the dump.
    nlohmann::ordered_json Dump() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<BehaviorTree>& t);

private:
    template <class T>
    T* VariableSlot(std::string_view name) {
        VariableBase* variable = GetVariable(name);
        T* slot = variable ? variable->As<T>() : nullptr;
        if (!slot) WarnVariable(name, variable);
        return slot;
    }
    // A task that stops, restarts or swaps its own tree has it done once the tick is over, so the
    // nodes being walked stay as they are until then.
    enum class Deferred { None, Stop, Restart, Swap };
    bool Defer(Deferred what, BehaviorTreeAsset* tree = nullptr);
    void ApplyDeferred();

    void WarnVariable(std::string_view name, const VariableBase* found);
    // Stops the owner's agent (keeping its path for a resume) or clears its path.
    void HaltAgent(bool keepPath);
    void Build();
    void BeginRun();
    void NotifyStarted();

    BehaviorTreeAsset* _tree = nullptr;
    bool _startWhenEnabled = true;
    bool _pauseWhenDisabled = false;
    bool _restartWhenComplete = false;

    std::unique_ptr<TreeInstance> _instance;
    bool _running = false;
    bool _paused = false;
    bool _ticking = false;
    Deferred _deferred = Deferred::None;
    BehaviorTreeAsset* _deferredTree = nullptr;
    TaskStatus _status = TaskStatus::Inactive;
    std::vector<std::pair<int, StartListener>> _startListeners;
    int _nextListenerId = 1;
    std::vector<std::string> _warnedNames;
};

}  // namespace engine
