#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace game {

class TrackManager;
class TrackWaypoint;

// A stretch of consecutive waypoints (a jump, a tunnel, the poles...): it counts the ones
// entered, is passed or failed by its last one and scores by both and by the time it took.
class TrackObstacle : public engine::Component {
public:
    // "1. Tunnel": the 1-based place and the name.
    std::string ObstacleName() const;
    int PassedWaypointCount() const { return _passedWaypointCount; }
    int TotalWaypointCount() const { return _totalWaypointCount; }
    int FinalScore() const { return _finalScore; }
    game::TrackManager* TrackManager() const;
    void SetTrackManager(game::TrackManager* manager);
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    const std::vector<engine::Ref<TrackWaypoint>>& ObstacleWaypoints() const { return _obstacleWaypoints; }
    void SetObstacleWaypoints(std::vector<engine::Ref<TrackWaypoint>> waypoints) { _obstacleWaypoints = std::move(waypoints); }
    float PassTime() const { return _passTime; }
    void SetPassTime(float seconds) { _passTime = seconds; }
    bool IsObstaclePassed() const { return _isObstaclePassed; }
    void SetIsObstaclePassed(bool isPassed) { _isObstaclePassed = isPassed; }

    void OnWaypointPassed(bool isPassed, const TrackWaypoint& waypoint);
    int CalculateScore();
    // The runner touched the obstacle itself.
    virtual void OnObstacleTrigger() {}

    void OnEnable() override { _totalWaypointCount = static_cast<int>(_obstacleWaypoints.size()); }
    static void Describe(engine::TypeBuilder<TrackObstacle>& t);

private:
    std::string _obstacleName;
    engine::Ref<game::TrackManager> _trackManager;
    int _index = 0;
    float _minimalCompletionDuration = 5.0f;
    float _maximalCompletionDuration = 10.0f;
    float _maximalScore = 1000.0f;
    std::vector<engine::Ref<TrackWaypoint>> _obstacleWaypoints;
    bool _isObstaclePassed = false;
    float _passTime = 0.0f;
    int _passedWaypointCount = 0;
    int _totalWaypointCount = 0;
    int _finalScore = 0;
};

}  // namespace game
