#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace game {

// A row of the running panel: an obstacle's title and its time so far.
class TrackObstaclePassTimeUI : public engine::Component {
public:
    void SetTitle(const std::string& title) const;
    void SetTime(float seconds) const;
    void ResetTime() const;

    static void Describe(engine::TypeBuilder<TrackObstaclePassTimeUI>& t);

private:
    engine::Ref<engine::ui::Text> _obstacleTitle;
    engine::Ref<engine::ui::Text> _obstacleTime;
};

}  // namespace game
