/*
 * Fills the result panel when it is enabled: a row for each obstacle that still exists, in the
 * manager's list order, then a row of totals. It computes nothing itself; the rows show values
 * that the race manager and its obstacles already hold.
 */
#include "game/minigame/TrackEndPanel.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "game/core/GameManager.h"
#include "game/minigame/TrackManager.h"
#include "game/minigame/TrackObstacle.h"
#include "game/minigame/TrackObstacleFinalScoreUI.h"

namespace game {

// Returns null when the template, the container or the row component is missing, and the caller
// then leaves that row out.
TrackObstacleFinalScoreUI* TrackEndPanel::AddRow() const {
    engine::GameObject* container = _finalScoreContainer.Get();
    if (!_obstacleFinalScore || !container) return nullptr;
    engine::GameObject* object = engine::Instantiate(*_obstacleFinalScore, &container->GetTransform());
    return object ? object->GetComponent<TrackObstacleFinalScoreUI>() : nullptr;
}

void TrackEndPanel::OnEnable() {
    const TrackManager* manager = _trackManager.Get();
    if (!manager) return;
    for (const engine::Ref<TrackObstacle>& ref : manager->TrackObstacles()) {
        const TrackObstacle* obstacle = ref.Get();
        const TrackObstacleFinalScoreUI* row = obstacle ? AddRow() : nullptr;
        if (!row) continue;
        row->SetTitle(obstacle->ObstacleName());
        row->SetTime(obstacle->PassTime());
        row->SetWaypoints(obstacle->PassedWaypointCount(), obstacle->TotalWaypointCount());
        row->SetScore(obstacle->FinalScore());
    }
    if (const TrackObstacleFinalScoreUI* total = AddRow()) {
        total->SetTitle(TOTAL_TITLE);
        // This is the whole race time, not the sum of the rows above: after a timeout those rows
        // get 0 while this keeps the time run.
        total->SetTime(manager->TrackTime());
        total->SetWaypoints(manager->WaypointPassedCount(), manager->TotalWaypointCount());
        total->SetScore(manager->TotalScore());
    }
}

void TrackEndPanel::OnExitButton() {
    if (GameManager* hub = GameManager::Instance()) hub->CloseAgilityTrack();
}

void TrackEndPanel::Describe(engine::TypeBuilder<TrackEndPanel>& t) {
    t.Field("_trackManager", &TrackEndPanel::_trackManager)
        .Field("_obstacleFinalScore", &TrackEndPanel::_obstacleFinalScore)
        .Field("_finalScoreContainer", &TrackEndPanel::_finalScoreContainer)
        .Method("OnExitButton", &TrackEndPanel::OnExitButton);
}

}  // namespace game
