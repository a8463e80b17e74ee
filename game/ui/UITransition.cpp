#include "game/ui/UITransition.h"

#include "engine/content/TypeBuilder.h"

#include <utility>

namespace game {

void UITransition::FadeIn(OnFadeInCompleted onFadeInCompleted) {
    _onFadeInCompleted = std::move(onFadeInCompleted);
    if (engine::GameObject* appear = _appearAnimation.Get()) appear->SetActive(true);
    if (engine::GameObject* disappear = _disappearAnimation.Get()) disappear->SetActive(false);
}

void UITransition::FadeOut() {
    if (engine::GameObject* disappear = _disappearAnimation.Get()) disappear->SetActive(true);
}

void UITransition::CompleteFadeIn() {
    // Taken out before it runs: a late second completion must not change the scene again, and
    // the callback may well start the next fade.
    OnFadeInCompleted callback = std::exchange(_onFadeInCompleted, nullptr);
    if (callback) callback();
}

void UITransition::Describe(engine::TypeBuilder<UITransition>& t) {
    t.Field("_appearAnimation", &UITransition::_appearAnimation)
        .Field("_disappearAnimation", &UITransition::_disappearAnimation)
        .Method("FadeOut", &UITransition::FadeOut)
        .Method("CompleteFadeIn", &UITransition::CompleteFadeIn);
}

}  // namespace game
