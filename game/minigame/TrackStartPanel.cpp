/*
 * Runs a countdown routine each time the panel is enabled, starts the race through the manager and
 * then hides the panel's own object.
 */
#include "game/minigame/TrackStartPanel.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "game/minigame/TrackManager.h"
#include "game/minigame/TrackText.h"

namespace game {

void TrackStartPanel::OnEnable() { StartRoutine(CountDown()); }

engine::Routine TrackStartPanel::CountDown() {
    for (const char* count : {"3", "2", "1"}) {
        ShowTrackText(_counterText, count);
        co_await engine::WaitSeconds{COUNT_STEP_SECONDS};
    }
    ShowTrackText(_counterText, "GO");
    // Started before the last wait, so the race is already running while GO is still on screen.
    if (TrackManager* manager = _trackManager.Get()) manager->StartRace();
    co_await engine::WaitSeconds{GO_SHOWN_SECONDS};
    Owner().SetActive(false);
}

void TrackStartPanel::Describe(engine::TypeBuilder<TrackStartPanel>& t) {
    t.Field("_trackManager", &TrackStartPanel::_trackManager).Field("_counterText", &TrackStartPanel::_counterText);
}

}  // namespace game
