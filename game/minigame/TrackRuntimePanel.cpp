/*
 * Shows a running race in texts, a slider and a list of rows. SetObstacles has to run before the
 * obstacle times can appear, since it builds the rows that the index calls look up. Texts are
 * written at once, while progress is only stored and Update eases the slider towards it.
 */
#include "game/minigame/TrackRuntimePanel.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Slider.h"
#include "game/minigame/TrackObstacle.h"
#include "game/minigame/TrackObstaclePassTimeUI.h"
#include "game/minigame/TrackText.h"
#include "game/minigame/TrackTimeFormat.h"

#include <cstdio>

namespace game {

// Gives null for an index out of range and for a row that could not be made, so callers must check
// the result.
TrackObstaclePassTimeUI* TrackRuntimePanel::Row(int index) const {
    if (index < 0 || index >= RowCount()) return nullptr;
    return _trackObstaclePassTimeList[static_cast<size_t>(index)].Get();
}

void TrackRuntimePanel::OnEnable() { ShowTrackText(_timeText, FormatTrackTime(0.0f)); }

// Rows are appended, so a row's index equals its obstacle's place in the list only when no rows
// were there before.
void TrackRuntimePanel::SetObstacles(const std::vector<engine::Ref<TrackObstacle>>& obstacles) {
    engine::GameObject* container = _timeStatisticContainer.Get();
    if (!_trackObstaclePassTime || !container) return;
    for (const engine::Ref<TrackObstacle>& ref : obstacles) {
        const TrackObstacle* obstacle = ref.Get();
        engine::GameObject* object = obstacle ? engine::Instantiate(*_trackObstaclePassTime, &container->GetTransform()) : nullptr;
        TrackObstaclePassTimeUI* row = object ? object->GetComponent<TrackObstaclePassTimeUI>() : nullptr;
        if (row) row->SetTitle(obstacle->ObstacleName());
        // A missing row is still added, as an empty reference, to keep the later indexes right: if
        // the second of three fails, the third stays at index 2.
        _trackObstaclePassTimeList.emplace_back(row);
    }
}

void TrackRuntimePanel::UpdateTrackTime(float seconds) {
    _currentTime = seconds;
    ShowTrackText(_timeText, FormatTrackTime(seconds));
}

void TrackRuntimePanel::UpdateObstacleTime(int index, float seconds) const {
    if (const TrackObstaclePassTimeUI* row = Row(index)) row->SetTime(seconds);
}

void TrackRuntimePanel::ResetObstacleTime(int index) const {
    if (const TrackObstaclePassTimeUI* row = Row(index)) row->ResetTime();
}

void TrackRuntimePanel::UpdateTimeout(float secondsLeft) const {
    engine::ui::Text* text = _timeoutText.Get();
    if (!text) return;
    // The limit itself is left out: at the default of 5, exactly 5 seconds stays hidden and 4.99
    // is shown.
    const bool isShown = secondsLeft < _showTimeoutAt;
    text->Owner().SetActive(isShown);
    if (!isShown) return;
    char value[32];
    std::snprintf(value, sizeof value, "%.2f", static_cast<double>(secondsLeft));
    text->SetText(value);
}

void TrackRuntimePanel::Update() {
    engine::ui::Slider* slider = _progressionSlider.Get();
    if (!slider) return;
    const float step = _progressionSliderSpeed * engine::Runtime::Get().GetTime().DeltaTime();
    // Covers a share of the remaining gap, so the bar slows as it nears its goal: from 0.5 towards
    // 1 with a step of 0.02 it moves to 0.51.
    slider->SetValue(engine::Mathf::Lerp(slider->Value(), _currentProgression, step));
}

void TrackRuntimePanel::Describe(engine::TypeBuilder<TrackRuntimePanel>& t) {
    t.Field("_trackObstaclePassTime", &TrackRuntimePanel::_trackObstaclePassTime)
        .Field("_timeStatisticContainer", &TrackRuntimePanel::_timeStatisticContainer)
        .Field("_timeText", &TrackRuntimePanel::_timeText)
        .Field("_timeoutText", &TrackRuntimePanel::_timeoutText)
        .Field("_progressionSlider", &TrackRuntimePanel::_progressionSlider)
        .Field("_progressionSliderSpeed", &TrackRuntimePanel::_progressionSliderSpeed).Min(0)
        .Field("_showTimeoutAt", &TrackRuntimePanel::_showTimeoutAt).Min(0);
}

}  // namespace game
