#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Template;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class TrackObstacle;
class TrackObstaclePassTimeUI;

// The panel while the race runs: the run timer, a time row per obstacle, the progress bar and
// the timeout warning in its last seconds.
class TrackRuntimePanel : public engine::Component {
public:
    int RowCount() const { return static_cast<int>(_trackObstaclePassTimeList.size()); }
    TrackObstaclePassTimeUI* Row(int index) const;
    float CurrentProgression() const { return _currentProgression; }

    void SetObstacles(const std::vector<engine::Ref<TrackObstacle>>& obstacles);
    void UpdateTrackTime(float seconds);
    void UpdateObstacleTime(int index, float seconds) const;
    void ResetObstacleTime(int index) const;
    void UpdateProgression(float progression) { _currentProgression = progression; }
    void UpdateTimeout(float secondsLeft) const;

    void OnEnable() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<TrackRuntimePanel>& t);

private:
    engine::Template* _trackObstaclePassTime = nullptr;
    engine::Ref<engine::GameObject> _timeStatisticContainer;
    engine::Ref<engine::ui::Text> _timeText;
    engine::Ref<engine::ui::Text> _timeoutText;
    engine::Ref<engine::ui::Slider> _progressionSlider;
    float _progressionSliderSpeed = 1.0f;
    float _showTimeoutAt = 5.0f;
    std::vector<engine::Ref<TrackObstaclePassTimeUI>> _trackObstaclePassTimeList;
    float _currentProgression = 0.0f;
    float _currentTime = 0.0f;
};

}  // namespace game
