#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace game {

class TutorialPopup;

// The tutorial overlay: the current mission's popup, and the tutorial-completed popup at the
// end. The tutorial drives it; it decides nothing itself.
class TutorialPanel : public engine::Component {
public:
    void SetTutorialMissionsData(int currentMissionIndex, const std::vector<std::string>& missionTitles);
    // The old popup fades, and after a pause the popup of this mission shows.
    void UpdateMissionTextStatus(int currentMissionIndex);
    void ShowTutorialCompleted();
    // The completed popup's close button.
    void HideTutorialCompleted();

    // The mission popup shown, or null.
    TutorialPopup* CurrentTutorialPopup() const;

    static void Describe(engine::TypeBuilder<TutorialPanel>& t);

private:
    engine::Routine ShowMissionPopup(std::string missionTitle);
    void HideCurrentPopup();

    engine::Template* _tutorialPopup = nullptr;
    engine::Ref<engine::GameObject> _tutorialCompletedPopup;
    float _popupInstantiateDelay = 1.0f;
    int _currentMissionIndex = 0;
    std::vector<std::string> _missionTitles;
    engine::Ref<TutorialPopup> _currentTutorialPopup;
    engine::RoutineId _pendingPopup;
};

}  // namespace game
