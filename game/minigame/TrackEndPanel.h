#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Template;
}

namespace game {

class TrackManager;
class TrackObstacleFinalScoreUI;

// The result: a row per obstacle and a total row; its exit button goes back to the world.
class TrackEndPanel : public engine::Component {
public:
    static constexpr const char* TOTAL_TITLE = "Total Score";

    void OnExitButton();

    void OnEnable() override;
    static void Describe(engine::TypeBuilder<TrackEndPanel>& t);

private:
    TrackObstacleFinalScoreUI* AddRow() const;

    engine::Ref<TrackManager> _trackManager;
    engine::Template* _obstacleFinalScore = nullptr;
    engine::Ref<engine::GameObject> _finalScoreContainer;
};

}  // namespace game
