#pragma once

#include "engine/bt/Blackboard.h"
#include "engine/bt/TaskStatus.h"

#include <any>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BehaviorTree;
class BehaviorTreeAsset;
class Node;

// Something in a tree that wants the events sent to it (the "has received event" task).
class TreeEventListener {
public:
    virtual ~TreeEventListener() = default;
    virtual void ReceiveEvent(std::string_view name, std::span<const std::any> arguments) = 0;
};

// One animal's copy of a tree: its nodes, with their run state, and its variables. Built by the
// tree asset; owned by the BehaviorTree component (or by the loader, to check a file).
class TreeInstance {
public:
    TreeInstance(const BehaviorTreeAsset& asset, BehaviorTree* component);
    ~TreeInstance();
    TreeInstance(const TreeInstance&) = delete;
    TreeInstance& operator=(const TreeInstance&) = delete;

    const BehaviorTreeAsset& Asset() const { return _asset; }
    BehaviorTree* TreeComponent() const { return _component; }
    Blackboard& Variables() { return _variables; }
    const Blackboard& Variables() const { return _variables; }
    Node* Root() const { return _root; }
    const std::vector<std::unique_ptr<Node>>& Nodes() const { return _nodes; }

    // Awakes every node once, after the tree is built.
    void Awake();
    // One tick from the root; the root's result.
    TaskStatus Tick();
    // Ends every running node, so the next tick starts from the root.
    void Stop();
    void Pause(bool paused);
    void SendEvent(std::string_view name, std::span<const std::any> arguments);
    void AddListener(TreeEventListener& listener) { _listeners.push_back(&listener); }
    // Every task hook's reset of its inputs.
    void ResetTasks();

    // For nodes: runs a child one tick (starting it first when it is not running; ending it
    // when it finishes); checks a guard again; ends a running node and all it runs.
    TaskStatus Run(Node& node);
    TaskStatus Reevaluate(Node& node);
    void Abort(Node& node);
    // Ends the node if it runs and drops its last result, as if it had not run.
    void Forget(Node& node);

    // The running nodes that run nothing themselves: what the animal is doing now.
    void RunningLeaves(std::vector<const Node*>& leaves) const;

private:
    friend class TreeBuilder;

    TaskStatus Failed(Node& node, std::string_view what);
    // Calls a hook on each node (or each running one); a hook that throws is logged once.
    template <class Hook>
    void ForEachNode(Hook hook, bool runningOnly);

    const BehaviorTreeAsset& _asset;
    BehaviorTree* _component;
    Blackboard _variables;
    std::vector<std::unique_ptr<Node>> _nodes;  // depth first, root first
    Node* _root = nullptr;
    std::vector<TreeEventListener*> _listeners;
};

}  // namespace engine
