/*
 * Turns a child's result into the decorator's own, running the child through the tree instance,
 * which handles its start, end and exceptions. Repeating decorators answer Running between runs,
 * so they stay started themselves while the finished child starts again on the next tick.
 */
#include "engine/bt/decorators/Decorator.h"

#include "engine/bt/TreeInstance.h"

namespace engine {

TaskStatus ResultDecorator::Tick() {
    const TaskStatus status = Instance().Run(Child());
    return status == TaskStatus::Running ? status : Map(status);
}

bool ResultDecorator::IsGuard() const { return Child().IsGuard(); }

// Mapped as in Tick, so a composite can compare the answer with this node's own status.
TaskStatus ResultDecorator::Reevaluate() { return Map(Instance().Reevaluate(Child())); }

void Repeater::Describe(TypeBuilder<Repeater>& t) {
    t.Field("count", &Repeater::_count)
        .Field("repeatForever", &Repeater::_repeatForever)
        .Field("endOnFailure", &Repeater::_endOnFailure);
}

TaskStatus Repeater::Tick() {
    const TaskStatus status = Instance().Run(Child());
    if (status == TaskStatus::Running) return status;
    ++_runs;
    if (_endOnFailure.Value() && status == TaskStatus::Failure) return status;
    // Tested after the run, so a count of 0 still gives one run; with a count of 3 the third
    // finish ends it.
    if (!_repeatForever.Value() && _runs >= _count.Value()) return status;
    return TaskStatus::Running;
}

TaskStatus RepeatUntil::Tick() {
    const TaskStatus status = Instance().Run(Child());
    return status == _wanted ? status : TaskStatus::Running;
}

void Cooldown::Describe(TypeBuilder<Cooldown>& t) { t.Field("duration", &Cooldown::_duration); }

TaskStatus Cooldown::Tick() {
    // Only a new start is held back, never a child already running. With a duration of 2 and a
    // finish at time 10, ticks before 12 fail.
    if (Child().Status() != TaskStatus::Running && Now() < _readyAt) return TaskStatus::Failure;
    const TaskStatus status = Instance().Run(Child());
    if (status != TaskStatus::Running) _readyAt = Now() + _duration.Value();
    return status;
}

void ConditionalEvaluator::Describe(TypeBuilder<ConditionalEvaluator>& t) {
    t.Field("reevaluate", &ConditionalEvaluator::_reevaluate);
}

TaskStatus ConditionalEvaluator::Tick() {
    Node& condition = *Children().front();
    if (Child().Status() != TaskStatus::Running || _reevaluate.Value()) {
        // A condition that answers Running counts as not met, and is aborted below so that it does
        // not stay running.
        if (Instance().Run(condition) != TaskStatus::Success) {
            Instance().Abort(condition);
            Instance().Abort(Child());
            return TaskStatus::Failure;
        }
    }
    return Instance().Run(Child());
}

TaskStatus Subtree::Tick() { return Instance().Run(Child()); }

}  // namespace engine
