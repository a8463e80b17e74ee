#include "game/ui/ItemActionButton.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ItemAction.h"

#include <algorithm>

namespace game {
namespace {

float FrameTime() { return engine::Runtime::Get().GetTime().DeltaTime(); }

}  // namespace

void ItemActionButton::SetData(const ItemAction& itemAction) {
    if (engine::ui::Image* image = _actionImage.Get()) image->SetSprite(itemAction.Icon());
}

void ItemActionButton::SetAction(std::function<void()> action) {
    if (engine::ui::Button* button = _actionButton.Get()) button->OnClick().AddListener(std::move(action));
}

void ItemActionButton::PrepareAnimation(engine::Vector2 position, engine::Vector2 size) {
    _finalPosition = position;
    _finalSize = size;
    DrawAt(0.0f);
}

void ItemActionButton::AppearAnimation() {
    StopRoutine(_growth);
    _growth = StartRoutine(Grow());
}

void ItemActionButton::DisappearAnimation() {
    StopRoutine(_growth);
    _growth = StartRoutine(Shrink());
}

engine::Routine ItemActionButton::Grow() {
    for (float t = 0.0f; t <= _appearDuration; t += FrameTime()) {
        DrawAt(_appearDuration > 0.0f ? t / _appearDuration : 1.0f);
        co_await engine::NextFrame{};
    }
    DrawAt(1.0f);
}

engine::Routine ItemActionButton::Shrink() {
    for (float t = _disappearDuration; t >= 0.0f; t -= FrameTime()) {
        DrawAt(_disappearDuration > 0.0f ? t / _disappearDuration : 0.0f);
        co_await engine::NextFrame{};
    }
    DrawAt(0.0f);
}

void ItemActionButton::DrawAt(float x) const {
    engine::ui::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    const float k = std::clamp(_appearCurve.Evaluate(x), 0.0f, 1.0f);
    rect->SetAnchoredPosition(_finalPosition * k);
    rect->SetSizeDelta(_finalSize * k);
}

void ItemActionButton::Describe(engine::TypeBuilder<ItemActionButton>& t) {
    t.Field("_rectTransform", &ItemActionButton::_rectTransform)
        .Field("_actionImage", &ItemActionButton::_actionImage)
        .Field("_actionButton", &ItemActionButton::_actionButton)
        .Field("_appearDuration", &ItemActionButton::_appearDuration).Min(0)
        .Field("_disappearDuration", &ItemActionButton::_disappearDuration).Min(0)
        .Field("_appearCurve", &ItemActionButton::_appearCurve);
}

}  // namespace game
