/*
 * Shows a message at full opacity, holds it, fades it out and then switches its own object off.
 * ShowText restarts the cycle at any point, and Hide ends it early.
 */
#include "game/ui/FadeOutText.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

void FadeOutText::ShowText(const std::string& text) {
    if (engine::ui::Text* title = _title.Get()) title->SetText(text);
    Owner().SetActive(true);
    // An earlier fade left running would dim the new text and switch the object off too soon.
    StopRoutine(_fade);
    SetAlpha(1.0f);
    _fade = StartRoutine(StayAndFade());
}

void FadeOutText::Hide() {
    StopRoutine(_fade);
    _fade = {};
    Owner().SetActive(false);
}

engine::Routine FadeOutText::StayAndFade() {
    co_await engine::WaitSeconds{_stayDuration};
    float t = 0.0f;
    while (t < _fadeOutDuration) {
        // With a fade of 2 seconds, 0.5 seconds in gives an alpha of 0.75.
        SetAlpha(1.0f - t / _fadeOutDuration);
        co_await engine::NextFrame{};
        t += engine::Runtime::Get().GetTime().DeltaTime();
    }
    _fade = {};
    Owner().SetActive(false);
}

void FadeOutText::SetAlpha(float alpha) const {
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

void FadeOutText::Describe(engine::TypeBuilder<FadeOutText>& t) {
    t.Field("_canvasGroup", &FadeOutText::_canvasGroup)
        .Field("_title", &FadeOutText::_title)
        .Field("_stayDuration", &FadeOutText::_stayDuration).Min(0)
        .Field("_fadeOutDuration", &FadeOutText::_fadeOutDuration).Above(0);
}

}  // namespace game
