#pragma once

#include "engine/bt/Node.h"
#include "engine/bt/SharedTypes.h"
#include "engine/content/TypeBuilder.h"

namespace engine {

// A node with exactly one child, whose result it shapes.
class Decorator : public Node {
protected:
    int ChildCount() const override { return 1; }
    Node& Child() const { return *Children().back(); }
};

// Maps its child's finished result; a guard when its child is one. Inverter swaps Success and
// Failure; ReturnSuccess and ReturnFailure give one result whatever the child's.
class ResultDecorator : public Decorator {
public:
    bool IsGuard() const override;

protected:
    TaskStatus Tick() override;
    TaskStatus Reevaluate() override;
    virtual TaskStatus Map(TaskStatus finished) const = 0;
};

class Inverter : public ResultDecorator {
protected:
    TaskStatus Map(TaskStatus finished) const override {
        return finished == TaskStatus::Success ? TaskStatus::Failure : TaskStatus::Success;
    }
};

class ReturnSuccess : public ResultDecorator {
protected:
    TaskStatus Map(TaskStatus) const override { return TaskStatus::Success; }
};

class ReturnFailure : public ResultDecorator {
protected:
    TaskStatus Map(TaskStatus) const override { return TaskStatus::Failure; }
};

// Runs its child again, once per tick, until it has run `count` times (or forever); with
// `endOnFailure` a failed run ends it with Failure. The last run's result.
class Repeater : public Decorator {
public:
    static void Describe(TypeBuilder<Repeater>& t);

protected:
    void OnStart() override { _runs = 0; }
    TaskStatus Tick() override;

private:
    SharedInt _count{1};
    SharedBool _repeatForever{false};
    SharedBool _endOnFailure{false};
    int _runs = 0;
};

// Runs its child again, once per tick, until it gives the wanted result, which it returns.
class RepeatUntil : public Decorator {
protected:
    explicit RepeatUntil(TaskStatus wanted) : _wanted(wanted) {}
    TaskStatus Tick() override;

private:
    TaskStatus _wanted;
};

class UntilSuccess : public RepeatUntil {
public:
    UntilSuccess() : RepeatUntil(TaskStatus::Success) {}
};

class UntilFailure : public RepeatUntil {
public:
    UntilFailure() : RepeatUntil(TaskStatus::Failure) {}
};

// After its child finishes, fails at once for `duration` seconds of scaled time.
class Cooldown : public Decorator {
public:
    static void Describe(TypeBuilder<Cooldown>& t);

protected:
    TaskStatus Tick() override;

private:
    SharedFloat _duration{2.0f};
    double _readyAt = -1.0;
};

// Runs its child only while its condition (its first node, "condition" in the file) succeeds:
// checked when the child starts and, with `reevaluate`, on every tick; a failed check ends the
// child and gives Failure.
class ConditionalEvaluator : public Decorator {
public:
    static void Describe(TypeBuilder<ConditionalEvaluator>& t);

protected:
    int ChildCount() const override { return 2; }
    TaskStatus Tick() override;

private:
    SharedBool _reevaluate{true};
};

// Runs another tree file's root here, on this tree's variables.
class Subtree : public Decorator {
protected:
    TaskStatus Tick() override;
};

}  // namespace engine
