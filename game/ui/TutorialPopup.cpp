/*
 * Shows a mission term in a localised text and removes the popup's object, either through its
 * disappear animation or directly.
 */
#include "game/ui/TutorialPopup.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/LocalizeText.h"

namespace game {

void TutorialPopup::SetData(const std::string& missionTitle) {
    if (engine::ui::LocalizeText* text = _missionText.Get()) text->SetTerm(missionTitle);
}

const std::string& TutorialPopup::MissionTitle() const {
    // Static, so the returned reference stays valid when there is no text component.
    static const std::string NONE;
    const engine::ui::LocalizeText* text = _missionText.Get();
    return text ? text->Term() : NONE;
}

void TutorialPopup::Disappear() {
    if (engine::GameObject* animation = _disappearAnimation.Get()) {
        animation->SetActive(true);
    } else {
        // With no animation to end, nothing else would follow, so the popup is destroyed right
        // here.
        DestroyPopup();
    }
}

// Destroys the owning object, not just this component.
void TutorialPopup::DestroyPopup() { engine::Runtime::Get().Destroy(Owner()); }

void TutorialPopup::Describe(engine::TypeBuilder<TutorialPopup>& t) {
    t.Field("_missionText", &TutorialPopup::_missionText)
        .Field("_disappearAnimation", &TutorialPopup::_disappearAnimation)
        .Method("DestroyPopup", &TutorialPopup::DestroyPopup);
}

}  // namespace game
