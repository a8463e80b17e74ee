/*
 * Replaces one tutorial mission popup with the next, using a routine so that the old one has time
 * to fade. Each mission update cancels the routine still pending and starts a new one, which hides
 * the current popup, waits, then builds the next from a template. Showing the completed popup
 * cancels that same routine.
 */
#include "game/ui/TutorialPanel.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "game/ui/TutorialPopup.h"

namespace game {

void TutorialPanel::SetTutorialMissionsData(int currentMissionIndex, const std::vector<std::string>& missionTitles) {
    _missionTitles = missionTitles;
    UpdateMissionTextStatus(currentMissionIndex);
}

void TutorialPanel::UpdateMissionTextStatus(int currentMissionIndex) {
    _currentMissionIndex = currentMissionIndex;
    // Without this, two quick updates could each create a popup.
    StopRoutine(_pendingPopup);
    // An index outside the list is not refused: the popup is still made, with an empty title.
    const bool known = currentMissionIndex >= 0 && static_cast<size_t>(currentMissionIndex) < _missionTitles.size();
    _pendingPopup = StartRoutine(ShowMissionPopup(known ? _missionTitles[static_cast<size_t>(currentMissionIndex)] : ""));
}

void TutorialPanel::ShowTutorialCompleted() {
    // A popup still waiting out its pause would appear over the completed one.
    StopRoutine(_pendingPopup);
    HideCurrentPopup();
    if (engine::GameObject* completed = _tutorialCompletedPopup.Get()) completed->SetActive(true);
}

void TutorialPanel::HideTutorialCompleted() {
    if (engine::GameObject* completed = _tutorialCompletedPopup.Get()) completed->SetActive(false);
}

TutorialPopup* TutorialPanel::CurrentTutorialPopup() const { return _currentTutorialPopup.Get(); }

void TutorialPanel::HideCurrentPopup() {
    if (TutorialPopup* popup = _currentTutorialPopup.Get()) popup->Disappear();
    // Forgotten at once, while the old popup may still be fading, so CurrentTutorialPopup returns
    // null from here until the next one is made.
    _currentTutorialPopup.Reset();
}

// The title is taken by value because the routine outlives the call that started it, and
// _missionTitles may be replaced during the wait.
engine::Routine TutorialPanel::ShowMissionPopup(std::string missionTitle) {
    // The pause applies only when a popup had to be hidden; the first mission shows without it.
    if (_currentTutorialPopup.Get()) {
        HideCurrentPopup();
        co_await engine::WaitSeconds{_popupInstantiateDelay};
    }
    if (!_tutorialPopup) co_return;
    engine::GameObject* made = engine::Instantiate(*_tutorialPopup, &GetTransform());
    TutorialPopup* popup = made ? made->GetComponent<TutorialPopup>() : nullptr;
    if (!popup) co_return;
    _currentTutorialPopup = engine::Ref<TutorialPopup>(popup);
    popup->SetData(missionTitle);
}

void TutorialPanel::Describe(engine::TypeBuilder<TutorialPanel>& t) {
    t.Field("_tutorialPopup", &TutorialPanel::_tutorialPopup)
        .Field("_tutorialCompletedPopup", &TutorialPanel::_tutorialCompletedPopup)
        .Field("_popupInstantiateDelay", &TutorialPanel::_popupInstantiateDelay)
        .Min(0)
        .Method("HideTutorialCompleted", &TutorialPanel::HideTutorialCompleted);
}

}  // namespace game
