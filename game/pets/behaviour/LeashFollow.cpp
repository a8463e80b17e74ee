/*
 * Steers an animal to a point that moves with its leader. Each update works out the target point,
 * sets the agent's speed from the distance to it, and only then decides whether to send a
 * destination, stop, or run straight to the leader. The target last sent is remembered between
 * updates, so small movements of the leader do not cause a new path each tick.
 */
#include "game/pets/behaviour/LeashFollow.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"

#include <algorithm>

namespace game {
namespace {

// The leader faces the animal when their facings point more than this much against each other.
constexpr float FACING_EACH_OTHER = -0.5f;

}  // namespace

void LeashFollow::Describe(engine::TypeBuilder<LeashFollow>& t) {
    t.Base<engine::NavMovement>()
        .Field("leader", &LeashFollow::_leader)
        .Field("leaderBehindDistance", &LeashFollow::_leaderBehindDistance)
        .Field("aheadDistance", &LeashFollow::_aheadDistance)
        .Field("backToLeaderDistance", &LeashFollow::_backToLeaderDistance)
        .Field("moveDistance", &LeashFollow::_moveDistance)
        .Field("maximalSpeed", &LeashFollow::_maximalSpeed)
        .Field("minimalSpeedUpDistance", &LeashFollow::_minimalSpeedUpDistance)
        .Field("maximalSpeedUpDistance", &LeashFollow::_maximalSpeedUpDistance);
}

void LeashFollow::OnStart() {
    NavMovement::OnStart();
    _hasMoved = false;
    const engine::Transform* leader = _leader.Value().Get();
    if (!leader) return;
    // Far enough from any real target that the first update sends one.
    const float away = _moveDistance.Value() + 1.0f;
    _lastTargetSent = leader->Position() + engine::Vector3{away, away, away};
}

engine::Vector3 LeashFollow::TargetPoint(const engine::Transform& leader) const {
    const engine::Transform& self = GetTransform();
    const engine::Vector3 fromLeader = self.Position() - leader.Position();
    const bool faced = engine::Vector3::Dot(leader.Forward(), self.Forward()) < FACING_EACH_OTHER;
    if (faced && fromLeader.Magnitude() < _aheadDistance.Value()) {
        // The point lies straight away from the leader: with an ahead distance of 2 and the animal
        // 1.5 away, it is 2 beyond the animal and 3.5 from the leader.
        return self.Position() + fromLeader.Normalized() * _aheadDistance.Value();
    }
    // A positive distance puts the point in front of the leader, a negative one behind.
    return leader.Position() + leader.Forward() * _leaderBehindDistance.Value();
}

void LeashFollow::UpdateSpeed() {
    engine::NavMeshAgent* agent = Agent();
    if (!agent) return;
    const float from = _minimalSpeedUpDistance.Value();
    const float to = _maximalSpeedUpDistance.Value();
    if (_targetDistance < from) {
        _speedUpPercent = 0.0f;
    } else {
        // A share from 0 to 1 despite the name: between 4 and 9, a distance of 6.5 gives 0.5, a
        // speed halfway to the maximum. An empty range gives full speed instead of a division by
        // zero.
        _speedUpPercent = to > from ? std::clamp((_targetDistance - from) / (to - from), 0.0f, 1.0f) : 1.0f;
    }
    agent->SetSpeed(_speed.Value() + (_maximalSpeed.Value() - _speed.Value()) * _speedUpPercent);
}

engine::TaskStatus LeashFollow::OnUpdate() {
    const engine::Transform* leader = _leader.Value().Get();
    if (!leader) return engine::TaskStatus::Running;
    const engine::Vector3 here = GetTransform().Position();
    _target = TargetPoint(*leader);
    _targetDistance = engine::Vector3::Distance(here, _target);
    UpdateSpeed();

    if (engine::Vector3::Distance(_target, _lastTargetSent) >= _moveDistance.Value()) {
        SetDestination(_target);
        _hasMoved = true;
        _lastTargetSent = _target;
    } else if (_hasMoved && _targetDistance <= _moveDistance.Value()) {
        // Clearing the flag makes the stop happen once, until another destination is sent.
        Stop();
        _hasMoved = false;
        _lastTargetSent = _target;
    }
    if (Agent()->RemainingDistance() > _backToLeaderDistance.Value()) {
        SetDestination(leader->Position());
        // Stores the target and not the leader's position, since the gap between the two could by
        // itself pass the move distance on the next update.
        _lastTargetSent = _target;
    }
    return engine::TaskStatus::Running;
}

}  // namespace game
