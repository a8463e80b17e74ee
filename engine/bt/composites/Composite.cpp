/*
 * Runs a composite's children one after another or side by side, and lets a changed condition
 * interrupt a later child. OnAwake builds the guard lists once, by child index, and OnStart resets
 * position, order and child statuses before the first tick. The sequential tick keeps its place in
 * _position, while the parallel one reads the children's statuses to see which still have to run.
 */
#include "engine/bt/composites/Composite.h"

#include "engine/bt/TreeInstance.h"
#include "engine/content/TypeBuilder.h"
#include "engine/math/Random.h"

#include <numeric>
#include <utility>

namespace engine {

namespace {
constexpr TaskStatus Opposite(TaskStatus status) {
    return status == TaskStatus::Success ? TaskStatus::Failure : TaskStatus::Success;
}
}  // namespace

void Composite::OnAwake() {
    _order.resize(Children().size());
    _watchStart.push_back(0);
    for (Node* child : Children()) {
        Composite* composite = child->AsComposite();
        if (AbortsSelf(_abortType) && child->IsGuard()) {
            _watched.push_back(child);
        } else if (composite && AbortsLowerPriority(composite->_abortType)) {
            composite->CollectGuards(_watched);
        }
        // Child i's guards lie between entries i and i + 1, so there is one entry more than
        // children. For guard, non-guard, guard with self aborts the entries are 0, 1, 1, 2.
        _watchStart.push_back(static_cast<uint16_t>(_watched.size()));
    }
}

void Composite::CollectGuards(std::vector<Node*>& guards) const {
    for (Node* child : Children()) {
        if (child->IsGuard()) guards.push_back(child);
    }
}

void Composite::OnStart() {
    _position = 0;
    std::iota(_order.begin(), _order.end(), uint16_t{0});
    if (Shuffles()) {
        Random& random = GetRandom();
        for (size_t i = _order.size(); i > 1; --i) {
            std::swap(_order[i - 1], _order[static_cast<size_t>(random.Range(0, static_cast<int>(i)))]);
        }
    }
    // Old results must go: the parallel tick skips finished children, and the abort check takes
    // Inactive to mean not yet run.
    for (Node* child : Children()) Instance().Forget(*child);
}

TaskStatus SequentialComposite::Tick() {
    if (Status() == TaskStatus::Running && !_watched.empty()) CheckConditionalAborts();
    for (; _position < _order.size(); ++_position) {
        const TaskStatus status = Instance().Run(ChildAt(_position));
        if (status == TaskStatus::Running || status == _stopOn) return status;
    }
    return Opposite(_stopOn);
}

void SequentialComposite::CheckConditionalAborts() {
    for (size_t earlier = 0; earlier < _position && _position < _order.size(); ++earlier) {
        for (Node* guard : WatchedGuards(_order[earlier])) {
            // An Inactive guard has no earlier result to compare with. In a Selector at position
            // 2, a guard at position 0 that failed and now succeeds ends the running child, and
            // the tick resumes from 0.
            if (guard->Status() == TaskStatus::Inactive || Instance().Reevaluate(*guard) == guard->Status()) continue;
            Instance().Abort(ChildAt(_position));
            _position = earlier;
            return;
        }
    }
}

TaskStatus ParallelComposite::Tick() {
    bool running = false;
    for (size_t position = 0; position < _order.size(); ++position) {
        Node& child = ChildAt(position);
        // A finished child waits for its siblings without running again; its result was not the
        // stop result, or the composite would have ended then.
        if (child.Status() != TaskStatus::Inactive && child.Status() != TaskStatus::Running) continue;
        const TaskStatus status = Instance().Run(child);
        if (status == _stopOn) {
            for (Node* other : Children()) Instance().Abort(*other);
            return status;
        }
        running = running || status == TaskStatus::Running;
    }
    return running ? TaskStatus::Running : Opposite(_stopOn);
}

}  // namespace engine
