/*
 * Declares a countdown component whose routine begins in OnEnable and is timed by two constants.
 */
#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Text;
}

namespace game {

class TrackManager;

// The countdown: 3, 2, 1, GO, and the race starts on GO.
class TrackStartPanel : public engine::Component {
public:
    // Applies to each of the three numbers, so GO appears after 3 * 0.65 = 1.95 seconds.
    static constexpr float COUNT_STEP_SECONDS = 0.65f;
    static constexpr float GO_SHOWN_SECONDS = 1.0f;

    void OnEnable() override;
    static void Describe(engine::TypeBuilder<TrackStartPanel>& t);

private:
    engine::Routine CountDown();

    engine::Ref<TrackManager> _trackManager;
    engine::Ref<engine::ui::Text> _counterText;
};

}  // namespace game
