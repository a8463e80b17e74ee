#pragma once

#include "engine/bt/TaskStatus.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BehaviorTree;
class Composite;
class Random;
class TreeInstance;

// One node of a tree instance: a composite, a decorator or a task. Each animal's tree has its
// own nodes, built from the tree asset, so a node keeps its run state in its own fields. Every
// hook runs on the main thread within the tree's tick.
class Node : public Object {
public:
    TaskStatus Status() const { return _status; }
    // The node's name in the tree file, or its type's.
    const std::string& Label() const { return _label; }
    // Labels from the root down, joined by '/'.
    std::string Path() const;

    // When the node begins to run, on every tick while it runs (Running: again next tick),
    // when it ends (finished or aborted), when the tree is paused or resumed, when the game
    // resets the task's inputs to their defaults. OnAwake runs once, when the instance is built.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnReset() {}

    // The object that carries the tree, and its parts.
    GameObject& Owner() const;
    Transform& GetTransform() const { return Owner().GetTransform(); }
    template <class T>
    T* GetComponent() const {
        return Owner().GetComponent<T>();
    }
    BehaviorTree& Tree() const;

    // Scaled seconds of this frame, and since start; the runtime's seeded random source.
    float DeltaTime() const;
    double Now() const;
    Random& GetRandom() const;

    // Logs the reason the first time only, naming the tree and this node; returns Failure.
    TaskStatus FailOnce(std::string_view why);
    void WarnOnce(std::string_view why);

    // A guard is a node a conditional abort may check again without running it: a conditional,
    // or a decorator that only maps its guard's result.
    virtual bool IsGuard() const { return false; }
    virtual Composite* AsComposite() { return nullptr; }

protected:
    TreeInstance& Instance() const { return *_instance; }
    const std::vector<Node*>& Children() const { return _children; }

    // One step of the node; composites and decorators run their children through the instance.
    virtual TaskStatus Tick() = 0;
    virtual TaskStatus Reevaluate() { return _status; }
    // How many children the node takes: -1 for one or more.
    virtual int ChildCount() const { return 0; }
    // Checked once when the tree is loaded, after the inputs are bound; a reason when broken.
    virtual std::string CheckInputs() const { return {}; }

private:
    friend class BehaviorTreeAsset;
    friend class TreeInstance;
    friend class TreeBuilder;

    TreeInstance* _instance = nullptr;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::string _label;
    TaskStatus _status = TaskStatus::Inactive;
    bool _warned = false;
};

}  // namespace engine
