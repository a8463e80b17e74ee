#pragma once

#include "engine/bt/tasks/NavMovement.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"

namespace game {

// Keeps an animal near its leader (the player holding the leash, the player it follows, the pet
// it trots after): a point `leaderBehindDistance` along the leader's facing, or out of the way
// when the leader turns round onto it; faster the farther it has fallen behind. Runs until the
// tree ends it.
class LeashFollow : public engine::NavMovement {
public:
    static void Describe(engine::TypeBuilder<LeashFollow>& t);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    engine::Vector3 TargetPoint(const engine::Transform& leader) const;
    void UpdateSpeed();

    engine::SharedTransform _leader;
    engine::SharedFloat _leaderBehindDistance{2.0f};
    engine::SharedFloat _aheadDistance{2.0f};
    engine::SharedFloat _backToLeaderDistance{10.0f};
    engine::SharedFloat _moveDistance{1.0f};
    engine::SharedFloat _maximalSpeed{4.0f};
    engine::SharedFloat _minimalSpeedUpDistance{4.0f};
    engine::SharedFloat _maximalSpeedUpDistance{9.0f};

    engine::Vector3 _lastTargetSent;
    engine::Vector3 _target;
    float _targetDistance = 0.0f;
    float _speedUpPercent = 0.0f;
    bool _hasMoved = false;
};

}  // namespace game
