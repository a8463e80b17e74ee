/*
 * Runs the nodes of one tree and turns a std::exception thrown by a node's hook into a warning or
 * a Failure, so the rest of the tree goes on. Composites and decorators call back into Run,
 * Reevaluate and Abort for their children, which makes a tick a recursion from the root. The
 * _status these methods write is what tells a fresh start from a continued run.
 */
#include "engine/bt/TreeInstance.h"

#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/bt/Node.h"

#include <exception>

namespace engine {

TreeInstance::TreeInstance(const BehaviorTreeAsset& asset, BehaviorTree* component)
    : _asset(asset), _component(component) {}

TreeInstance::~TreeInstance() = default;

template <class Hook>
void TreeInstance::ForEachNode(Hook hook, bool runningOnly) {
    for (const auto& node : _nodes) {
        if (runningOnly && node->_status != TaskStatus::Running) continue;
        try {
            hook(*node);
        } catch (const std::exception& e) {
            node->WarnOnce(e.what());
        }
    }
}

void TreeInstance::Awake() {
    ForEachNode([](Node& node) { node.OnAwake(); }, false);
}

TaskStatus TreeInstance::Tick() { return _root ? Run(*_root) : TaskStatus::Failure; }

void TreeInstance::Stop() {
    if (_root) Abort(*_root);
}

void TreeInstance::Pause(bool paused) {
    ForEachNode([paused](Node& node) { node.OnPause(paused); }, true);
}

void TreeInstance::SendEvent(std::string_view name, std::span<const std::any> arguments) {
    for (TreeEventListener* listener : _listeners) listener->ReceiveEvent(name, arguments);
}

void TreeInstance::ResetTasks() {
    ForEachNode([](Node& node) { node.OnReset(); }, false);
}

TaskStatus TreeInstance::Run(Node& node) {
    try {
        // A node left Running by the previous tick skips OnStart; with any other status, a
        // finished one included, it starts afresh.
        if (node._status != TaskStatus::Running) node.OnStart();
        const TaskStatus status = node.Tick();
        if (status == TaskStatus::Running) {
            node._status = status;
            return status;
        }
        // Marked finished before its end hook, so a node that throws there is not ended twice.
        node._status = status;
        node.OnEnd();
        return status;
    } catch (const std::exception& e) {
        // Also reached when OnEnd throws, so a node whose tick gave Success ends up marked
        // Failure.
        return Failed(node, e.what());
    }
}

TaskStatus TreeInstance::Reevaluate(Node& node) {
    try {
        return node.Reevaluate();
    } catch (const std::exception& e) {
        node.WarnOnce(e.what());
        return TaskStatus::Failure;
    }
}

void TreeInstance::Abort(Node& node) {
    if (node._status != TaskStatus::Running) return;
    // Children end before their parent, while it still counts as Running.
    for (Node* child : node._children) Abort(*child);
    node._status = TaskStatus::Inactive;
    try {
        node.OnEnd();
    } catch (const std::exception& e) {
        node.WarnOnce(e.what());
    }
}

void TreeInstance::Forget(Node& node) {
    Abort(node);
    // Abort returns early for a finished node and leaves its Success or Failure in place, so the
    // status is cleared here as well.
    node._status = TaskStatus::Inactive;
}

TaskStatus TreeInstance::Failed(Node& node, std::string_view what) {
    // Once this node is marked Failure, a later Abort on it returns at once and would not reach
    // children still running.
    for (Node* child : node._children) Abort(*child);
    node._status = TaskStatus::Failure;
    return node.FailOnce(what);
}

void TreeInstance::RunningLeaves(std::vector<const Node*>& leaves) const {
    for (const auto& node : _nodes) {
        if (node->_status != TaskStatus::Running) continue;
        bool runsChild = false;
        for (const Node* child : node->_children) runsChild = runsChild || child->_status == TaskStatus::Running;
        if (!runsChild) leaves.push_back(node.get());
    }
}

}  // namespace engine
