#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <vector>

namespace game {

class TrackCamera;
class TrackObstacle;
class TrackPet;
class TrackUIController;
class TrackWaypoint;

// The race on the agility track: sets up the raced dog and the camera, runs the clock once the
// countdown says go, refills the timeout at every waypoint, passes and skips waypoints, ends at
// the last waypoint or when the timeout runs out, and sums the obstacles' scores. Nothing of the
// race is kept.
class TrackManager : public engine::Component {
public:
    const std::vector<engine::Ref<TrackObstacle>>& TrackObstacles() const { return _trackObstacles; }
    const std::vector<engine::Ref<TrackWaypoint>>& TrackWaypoints() const { return _trackWaypoints; }
    float TrackTime() const { return _trackTime; }
    int TotalScore() const { return _totalScore; }
    int WaypointPassedCount() const { return _waypointPassed; }
    int TotalWaypointCount() const { return static_cast<int>(_trackWaypoints.size()); }
    bool IsRunning() const { return _isRunning; }
    bool IsEnded() const { return _isEnded; }
    float CurrentTimeout() const { return _currentTimeout; }
    int NextWaypointIndex() const { return _nextWaypointIndex; }
    int CurrentObstacleIndex() const { return _currentObstacleIndex; }
    float CurrentObstacleTime() const { return _currentObstacleTime; }
    game::TrackCamera* TrackCamera() const;

    void StartRace();
    void OnWaypointEnter(int index);
    void OnObstaclePassed(TrackObstacle& obstacle);
    void SetObstacleCameraPosition(float elevation, float distance) const;
    void ResetObstacleCameraPosition() const;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<TrackManager>& t);

private:
    void SetUpRunner() const;
    void SetUpCamera() const;
    void TimeOut();
    void EndRace();
    void UpdateColors() const;
    void PassWaypoint(int index, bool isPassed) const;

    engine::Ref<TrackPet> _trackPet;
    engine::Ref<TrackUIController> _trackUiController;
    engine::Ref<game::TrackCamera> _trackCamera;
    float _minimalDistance = -1.5f;
    float _maximalDistance = -2.5f;
    float _minimalOffset = 0.3f;
    float _maximalOffset = 0.5f;
    float _timeoutDuration = 10.0f;
    int _activeWaypoints = 10;
    std::vector<engine::Ref<TrackWaypoint>> _trackWaypoints;
    std::vector<engine::Ref<TrackObstacle>> _trackObstacles;
    int _currentObstacleIndex = 0;
    float _currentObstacleTime = 0.0f;
    float _trackTime = 0.0f;
    float _currentTimeout = 0.0f;
    bool _isRunning = false;
    // A race ends once: reports arriving after the end change nothing.
    bool _isEnded = false;
    int _nextWaypointIndex = 0;
    int _totalScore = 0;
    int _waypointPassed = 0;
};

}  // namespace game
