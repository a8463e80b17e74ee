#pragma once

#include "engine/bt/Node.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A node with one or more children, run in an order (the file's, or shuffled). Its abort type
// says when its guards are checked again while later nodes run.
class Composite : public Node {
public:
    AbortType GetAbortType() const { return _abortType; }
    void SetAbortType(AbortType type) { _abortType = type; }

    Composite* AsComposite() override { return this; }

    void OnAwake() override;

protected:
    void OnStart() override;
    int ChildCount() const override { return -1; }
    // Random composites shuffle their order each time they start.
    virtual bool Shuffles() const { return false; }

    Node& ChildAt(size_t position) const { return *Children()[_order[position]]; }

    std::vector<uint16_t> _order;
    size_t _position = 0;

    // The guards a conditional abort checks again while a later child runs, found once when the
    // tree is built: for the child at each index, the child itself (self aborts) or the guards of
    // a child composite (its lower-priority aborts).
    std::span<Node* const> WatchedGuards(size_t child) const {
        return {_watched.data() + _watchStart[child], _watched.data() + _watchStart[child + 1]};
    }

    std::vector<Node*> _watched;

private:
    void CollectGuards(std::vector<Node*>& guards) const;

    AbortType _abortType = AbortType::None;
    std::vector<uint16_t> _watchStart;
};

// Runs its children one after another until one gives the stop result (which it returns) or
// all have run (the other result). Sequence stops on Failure, Selector on Success.
class SequentialComposite : public Composite {
protected:
    explicit SequentialComposite(TaskStatus stopOn) : _stopOn(stopOn) {}
    TaskStatus Tick() override;

private:
    // While a child runs: an earlier guard of ours (self) or an earlier sibling composite's
    // (lower priority) that changed its result ends the running child and resumes there.
    void CheckConditionalAborts();

    TaskStatus _stopOn;
};

// Runs all its children at once until one gives the stop result (the others are ended) or all
// have finished. Parallel stops on Failure, ParallelSelector on Success.
class ParallelComposite : public Composite {
protected:
    explicit ParallelComposite(TaskStatus stopOn) : _stopOn(stopOn) {}
    TaskStatus Tick() override;

private:
    TaskStatus _stopOn;
};

class Sequence : public SequentialComposite {
public:
    Sequence() : SequentialComposite(TaskStatus::Failure) {}
};

class Selector : public SequentialComposite {
public:
    Selector() : SequentialComposite(TaskStatus::Success) {}
};

class RandomSequence : public Sequence {
protected:
    bool Shuffles() const override { return true; }
};

class RandomSelector : public Selector {
protected:
    bool Shuffles() const override { return true; }
};

class Parallel : public ParallelComposite {
public:
    Parallel() : ParallelComposite(TaskStatus::Failure) {}
};

class ParallelSelector : public ParallelComposite {
public:
    ParallelSelector() : ParallelComposite(TaskStatus::Success) {}
};

}  // namespace engine
