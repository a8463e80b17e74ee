/*
 * Animates a button between nothing and its final place and size. PrepareAnimation has to come
 * first, since it stores the end values that the later drawing scales. Growing and shrinking are
 * frame-by-frame routines that share one routine id, and both draw through DrawAt.
 */
#include "game/ui/ActionButtonBase.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {
namespace {

float FrameTime() { return engine::Runtime::Get().GetTime().DeltaTime(); }

}  // namespace

void ActionButtonBase::SetAction(std::function<void()> action) {
    if (engine::ui::Button* button = _actionButton.Get()) button->OnClick().AddListener(std::move(action));
}

void ActionButtonBase::PrepareAnimation(engine::Vector2 position, engine::Vector2 size) {
    _finalPosition = position;
    _finalSize = size;
    DrawAt(0.0f);
}

void ActionButtonBase::AppearAnimation() {
    // Any running growth or shrinking ends first; otherwise two routines would write to the same
    // rectangle in each frame.
    StopRoutine(_growth);
    _growth = StartRoutine(Grow());
}

void ActionButtonBase::DisappearAnimation() {
    StopRoutine(_growth);
    _growth = StartRoutine(Shrink());
}

engine::Routine ActionButtonBase::Grow() {
    // With 0.25 s and frames of 0.1 s this draws 0, 0.4 and 0.8, then t reaches 0.3 and the loop
    // ends, so the closing DrawAt(1) is what lands on the exact end. A zero duration draws 1 at
    // once instead of dividing by zero.
    for (float t = 0.0f; t <= _appearDuration; t += FrameTime()) {
        DrawAt(_appearDuration > 0.0f ? t / _appearDuration : 1.0f);
        co_await engine::NextFrame{};
    }
    DrawAt(1.0f);
}

engine::Routine ActionButtonBase::Shrink() {
    for (float t = _disappearDuration; t >= 0.0f; t -= FrameTime()) {
        DrawAt(_disappearDuration > 0.0f ? t / _disappearDuration : 0.0f);
        co_await engine::NextFrame{};
    }
    DrawAt(0.0f);
}

void ActionButtonBase::DrawAt(float x) const {
    engine::ui::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    // Position and size share one factor, so at 0.5 a 160 wide button is 80 wide and halfway out
    // from the centre. A curve that overshoots is cut off at 0 and 1.
    const float k = std::clamp(_appearCurve.Evaluate(x), 0.0f, 1.0f);
    rect->SetAnchoredPosition(_finalPosition * k);
    rect->SetSizeDelta(_finalSize * k);
}

void ActionButtonBase::Describe(engine::TypeBuilder<ActionButtonBase>& t) {
    t.Field("_rectTransform", &ActionButtonBase::_rectTransform)
        .Field("_actionButton", &ActionButtonBase::_actionButton)
        .Field("_appearDuration", &ActionButtonBase::_appearDuration).Min(0)
        .Field("_disappearDuration", &ActionButtonBase::_disappearDuration).Min(0)
        .Field("_appearCurve", &ActionButtonBase::_appearCurve);
}

}  // namespace game
