/*
 * Runs the agility race from setup to result. Start prepares the dog and camera, StartRace opens
 * the race, and Update advances the clocks until the timeout runs out. Waypoint entries arrive at
 * OnWaypointEnter, which refills the timeout, marks waypoints passed or skipped and moves
 * _nextWaypointIndex on; obstacles report to OnObstaclePassed, which stamps their times. The last
 * waypoint and the timeout both lead to EndRace, which sums the scores and shows the result.
 * _isRunning and _isEnded gate the flow, so a race runs once per component.
 */
#include "game/minigame/TrackManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/minigame/TrackCamera.h"
#include "game/minigame/TrackObstacle.h"
#include "game/minigame/TrackPet.h"
#include "game/minigame/TrackRuntimePanel.h"
#include "game/minigame/TrackUIController.h"
#include "game/minigame/TrackWaypoint.h"
#include "game/pets/PetController.h"
#include "platform/log/Log.h"

namespace game {

game::TrackCamera* TrackManager::TrackCamera() const { return _trackCamera.Get(); }

// At start rather than on enable: the runner and the rest of the scene are awake by then, so the
// dog's model wakes with its animator before its growth and coat are applied.
void TrackManager::Start() {
    // The runner goes first because SetUpCamera reads its scale.
    SetUpRunner();
    SetUpCamera();
    if (TrackUIController* ui = _trackUiController.Get()) {
        if (TrackRuntimePanel* panel = ui->TrackRuntimePanel()) panel->SetObstacles(_trackObstacles);
    }
}

void TrackManager::SetUpRunner() const {
    TrackPet* runner = _trackPet.Get();
    const GameManager* hub = GameManager::Instance();
    PetController* pets = hub ? hub->PetController() : nullptr;
    if (!runner || !pets) return;
    const int index = hub->AgiityTrackPetIndex();
    const std::vector<PetSave>& records = pets->SavedPets();
    // The sign is tested before the cast, since a negative index would become a huge size_t. An
    // empty record also counts as no pet.
    if (index < 0 || static_cast<size_t>(index) >= records.size() || records[static_cast<size_t>(index)].IsEmpty()) {
        platform::Log::Warning("The agility track has no saved pet in slot " + std::to_string(index));
        return;
    }
    const PetSave& record = records[static_cast<size_t>(index)];
    PetItem* item = pets->GetPetItemByGUID(record.ItemGuid);
    if (!item) {
        platform::Log::Warning("The agility track knows no pet " + record.ItemGuid);
        return;
    }
    runner->InitPet(*item, record);
}

void TrackManager::SetUpCamera() const {
    game::TrackCamera* camera = _trackCamera.Get();
    const TrackPet* runner = _trackPet.Get();
    if (!camera || !runner) return;
    const float scale = runner->CurrentScale();
    // Larger dogs get a camera further back and higher: with the defaults, a scale of 0.5 gives
    // distance -2.0 and offset 0.4.
    camera->SetDistance(engine::Mathf::Lerp(_minimalDistance, _maximalDistance, scale),
                        engine::Mathf::Lerp(_minimalOffset, _maximalOffset, scale));
}

void TrackManager::StartRace() {
    if (_isRunning || _isEnded) return;
    _isRunning = true;
    _currentTimeout = _timeoutDuration;
    if (TrackPet* runner = _trackPet.Get()) runner->SetIsMove(true);
    UpdateColors();
    if (TrackUIController* ui = _trackUiController.Get()) ui->ShowRuntimePanel();
}

void TrackManager::Update() {
    if (!_isRunning) return;
    const float deltaTime = engine::Runtime::Get().GetTime().DeltaTime();
    _trackTime += deltaTime;
    _currentObstacleTime += deltaTime;
    _currentTimeout -= deltaTime;
    TrackUIController* ui = _trackUiController.Get();
    if (TrackRuntimePanel* panel = ui ? ui->TrackRuntimePanel() : nullptr) {
        panel->UpdateTrackTime(_trackTime);
        panel->UpdateObstacleTime(_currentObstacleIndex, _currentObstacleTime);
        panel->UpdateTimeout(_currentTimeout);
    }
    if (_currentTimeout <= 0.0f) TimeOut();
}

// Clearing the passed flag makes CalculateScore return 0 for each obstacle, so EndRace arrives at
// a total of 0.
void TrackManager::TimeOut() {
    // Running out of time forfeits the whole course, obstacles passed before included.
    for (const engine::Ref<TrackObstacle>& ref : _trackObstacles) {
        if (TrackObstacle* obstacle = ref.Get()) {
            obstacle->SetIsObstaclePassed(false);
            obstacle->SetPassTime(0.0f);
        }
    }
    EndRace();
}

void TrackManager::PassWaypoint(int index, bool isPassed) const {
    TrackWaypoint* waypoint = _trackWaypoints[static_cast<size_t>(index)].Get();
    if (!waypoint) return;
    waypoint->Owner().SetActive(false);
    waypoint->SetPassed(isPassed);
}

// Example with 20 waypoints and _nextWaypointIndex at 3: entering 5 passes 5, skips 3 and 4, sets
// the next index to 6 and reports progress 6/20 = 0.3.
void TrackManager::OnWaypointEnter(int index) {
    const int count = TotalWaypointCount();
    // Waypoints below _nextWaypointIndex were already passed or skipped, so entering one again
    // counts for nothing.
    if (!_isRunning || index < _nextWaypointIndex || index >= count) return;
    _currentTimeout = _timeoutDuration;
    PassWaypoint(index, true);
    ++_waypointPassed;
    for (int skipped = _nextWaypointIndex; skipped < index; ++skipped) PassWaypoint(skipped, false);
    _nextWaypointIndex = index + 1;
    TrackUIController* ui = _trackUiController.Get();
    if (TrackRuntimePanel* panel = ui ? ui->TrackRuntimePanel() : nullptr) {
        panel->UpdateProgression(static_cast<float>(index + 1) / static_cast<float>(count));
    }
    // Reaching the last waypoint ends the race even if others were skipped on the way.
    if (index + 1 == count) {
        EndRace();
    } else {
        UpdateColors();
    }
}

void TrackManager::OnObstaclePassed(TrackObstacle& obstacle) {
    TrackUIController* ui = _trackUiController.Get();
    TrackRuntimePanel* panel = ui ? ui->TrackRuntimePanel() : nullptr;
    if (obstacle.IsObstaclePassed()) {
        // The time must be stored before _currentObstacleTime is reset below.
        obstacle.SetPassTime(_currentObstacleTime);
        if (panel) panel->UpdateObstacleTime(obstacle.Index(), _currentObstacleTime);
    } else {
        obstacle.SetPassTime(0.0f);
        if (panel) panel->ResetObstacleTime(obstacle.Index());
    }
    // A skip reports the obstacles it jumped over after the one entered: those never move the
    // running row back.
    if (obstacle.Index() + 1 <= _currentObstacleIndex) return;
    // The next obstacle is timed from the moment this one was reported. With the running row at 2,
    // a report from obstacle 3 moves it to 4, and a later one from obstacle 2 gives 3 and returns
    // above.
    _currentObstacleTime = 0.0f;
    _currentObstacleIndex = obstacle.Index() + 1;
}

// Scores must be calculated before the end panel shows, because its rows read each obstacle's
// stored FinalScore. The guard keeps the scores from being added to _totalScore twice.
void TrackManager::EndRace() {
    if (!_isRunning) return;
    _isRunning = false;
    _isEnded = true;
    for (const engine::Ref<TrackObstacle>& ref : _trackObstacles) {
        if (TrackObstacle* obstacle = ref.Get()) _totalScore += obstacle->CalculateScore();
    }
    if (TrackUIController* ui = _trackUiController.Get()) ui->ShowEndPanel();
    if (TrackPet* runner = _trackPet.Get()) runner->SetIsMove(false);
    const GameManager* hub = GameManager::Instance();
    if (AudioManager* audio = hub ? hub->AudioManager() : nullptr) audio->SetAdditionalMusic();
}

void TrackManager::UpdateColors() const {
    const int count = TotalWaypointCount();
    const int end = engine::Mathf::Clamp(_nextWaypointIndex + _activeWaypoints, 0, count);
    for (int i = _nextWaypointIndex; i < end; ++i) {
        if (TrackWaypoint* waypoint = _trackWaypoints[static_cast<size_t>(i)].Get()) {
            // Gives 0 for the next waypoint and rises along the course: with 10 active, the window
            // runs from 0 to 0.9 and never reaches 1.
            waypoint->SetRelativePosition(static_cast<float>(i - _nextWaypointIndex) / static_cast<float>(_activeWaypoints));
        }
    }
}

void TrackManager::SetObstacleCameraPosition(float elevation, float distance) const {
    if (game::TrackCamera* camera = _trackCamera.Get()) camera->SetPosition(elevation, distance);
}

// Goes back to the camera's own elevation and to the distance SetUpCamera chose for this dog's
// size.
void TrackManager::ResetObstacleCameraPosition() const {
    if (game::TrackCamera* camera = _trackCamera.Get()) camera->ResetPosition();
}

// The timeout must be above 0, or the first Update would end the race. At least one active
// waypoint is needed because UpdateColors divides by that count.
void TrackManager::Describe(engine::TypeBuilder<TrackManager>& t) {
    t.Field("_trackPet", &TrackManager::_trackPet)
        .Field("_trackUiController", &TrackManager::_trackUiController)
        .Field("_trackCamera", &TrackManager::_trackCamera)
        .Field("_minimalDistance", &TrackManager::_minimalDistance)
        .Field("_maximalDistance", &TrackManager::_maximalDistance)
        .Field("_minimalOffset", &TrackManager::_minimalOffset)
        .Field("_maximalOffset", &TrackManager::_maximalOffset)
        .Field("_timeoutDuration", &TrackManager::_timeoutDuration).Above(0)
        .Field("_activeWaypoints", &TrackManager::_activeWaypoints).Min(1)
        .Field("_trackWaypoints", &TrackManager::_trackWaypoints)
        .Field("_trackObstacles", &TrackManager::_trackObstacles)
        .Method("StartRace", &TrackManager::StartRace);
}

}  // namespace game
