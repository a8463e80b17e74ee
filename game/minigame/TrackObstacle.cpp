/*
 * Tracks how a single obstacle went and turns it into a score. Waypoint results come in through
 * OnWaypointPassed, which counts the passed ones and reports the obstacle to the race manager once
 * its last waypoint is settled. The manager stores the pass time, and CalculateScore combines time
 * and waypoints at the end.
 */
#include "game/minigame/TrackObstacle.h"

#include "engine/content/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "game/minigame/TrackManager.h"
#include "game/minigame/TrackWaypoint.h"

#include <cmath>

namespace game {

game::TrackManager* TrackObstacle::TrackManager() const { return _trackManager.Get(); }

void TrackObstacle::SetTrackManager(game::TrackManager* manager) { _trackManager = engine::Ref<game::TrackManager>(manager); }

std::string TrackObstacle::ObstacleName() const { return std::to_string(_index + 1) + ". " + _obstacleName; }

void TrackObstacle::OnWaypointPassed(bool isPassed, const TrackWaypoint& waypoint) {
    if (isPassed) ++_passedWaypointCount;
    const int last = _totalWaypointCount - 1;
    if (last < 0 || last >= static_cast<int>(_obstacleWaypoints.size())) return;
    // Only the last waypoint decides the obstacle: skipping it fails the obstacle even if the
    // earlier ones were passed.
    if (_obstacleWaypoints[static_cast<size_t>(last)].Get() != &waypoint) return;
    _isObstaclePassed = isPassed;
    if (game::TrackManager* manager = _trackManager.Get()) manager->OnObstaclePassed(*this);
}

int TrackObstacle::CalculateScore() {
    // The flag is needed because the manager gives a failed obstacle pass time 0, which would
    // otherwise count as the fastest run.
    const float timeFactor =
        _isObstaclePassed
            ? 1.0f - engine::Mathf::InverseLerp(_minimalCompletionDuration, _maximalCompletionDuration, _passTime)
            : 0.0f;
    // An obstacle without waypoints has nothing to score.
    const float share = _totalWaypointCount > 0
                            ? static_cast<float>(_passedWaypointCount) / static_cast<float>(_totalWaypointCount)
                            : 0.0f;
    // With bounds 10 and 30, time 15 gives a factor of 0.75; 3 of 4 waypoints and a maximum of 100
    // then make 56.25, rounded to 56.
    _finalScore = static_cast<int>(std::lround(share * timeFactor * _maximalScore));
    return _finalScore;
}

void TrackObstacle::Describe(engine::TypeBuilder<TrackObstacle>& t) {
    t.Field("_obstacleName", &TrackObstacle::_obstacleName)
        .Field("_trackManager", &TrackObstacle::_trackManager)
        .Field("_index", &TrackObstacle::_index).Min(0)
        .Field("_minimalCompletionDuration", &TrackObstacle::_minimalCompletionDuration).Min(0)
        .Field("_maximalCompletionDuration", &TrackObstacle::_maximalCompletionDuration).Min(0)
        .Field("_maximalScore", &TrackObstacle::_maximalScore).Min(0)
        .Field("_obstacleWaypoints", &TrackObstacle::_obstacleWaypoints);
}

}  // namespace game
