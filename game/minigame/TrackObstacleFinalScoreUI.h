#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace game {

// A row of the end panel: title, time (none for a failed obstacle), waypoints and score.
class TrackObstacleFinalScoreUI : public engine::Component {
public:
    void SetTitle(const std::string& title) const;
    void SetTime(float seconds) const;
    void SetWaypoints(int passed, int total) const;
    void SetScore(int score) const;

    static void Describe(engine::TypeBuilder<TrackObstacleFinalScoreUI>& t);

private:
    engine::Ref<engine::ui::Text> _obstacleTitle;
    engine::Ref<engine::ui::Text> _obstacleTime;
    engine::Ref<engine::ui::Text> _obstacleWaypoints;
    engine::Ref<engine::ui::Text> _obstacleScore;
};

}  // namespace game
