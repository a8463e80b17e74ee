/*
 * Steers the owner after a moving target by comparing their distance on each update.
 */
#include "game/npc/behaviour/NpcFollow.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"

namespace game {

void NpcFollow::Describe(engine::TypeBuilder<NpcFollow>& t) {
    t.Base<engine::NavMovement>().Field("target", &NpcFollow::_target).Field("targetDistance", &NpcFollow::_targetDistance);
}

engine::TaskStatus NpcFollow::OnUpdate() {
    const engine::Transform* target = _target.Value().Get();
    // No target is not a failure: the task waits, giving no movement order, until one is set.
    if (!target) return engine::TaskStatus::Running;
    if (engine::NavMeshAgent* agent = Agent()) agent->SetSpeed(_speed.Value());
    const engine::Vector3 leader = target->Position();
    if (engine::Vector3::Distance(leader, GetTransform().Position()) > _targetDistance.Value()) {
        // Given anew on each update, because the leader may have moved since the last one.
        SetDestination(leader);
    } else {
        Stop();
    }
    return engine::TaskStatus::Running;
}

}  // namespace game
