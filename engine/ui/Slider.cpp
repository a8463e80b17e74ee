/*
 * Keeps a number within a range and mirrors it in the anchors of two optional rects. Presses and
 * drags are turned into a 0..1 position along the control and go through SetValue, as a call from
 * code does. Every change made here ends in Set, which clamps, rounds, refreshes the rects and
 * then gives the notice, in that order.
 */
#include "engine/ui/Slider.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Slider::NormalizedValue() const {
    // An empty or reversed range gives 0 instead of dividing by zero or less; 15 in 10..20 gives
    // 0.5.
    return _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0.0f;
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    // std::clamp requires its low bound not to exceed the high one, so the two are put in order
    // first.
    value = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    if (_wholeNumbers) value = std::round(value);
    const bool changed = value != _value;
    _value = value;
    // Runs even when the value is unchanged, which lets Awake bring the rects in line with a
    // loaded value.
    ShowValue();
    // Comes last, so listeners find the value and the rects already updated.
    if (changed && notify) _onValueChanged.Invoke(_value);
}

void Slider::ShowValue() const {
    const float t = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) fill->SetAnchorMax({t, fill->AnchorMax().y});
    if (RectTransform* handle = _handleRect.Get()) {
        handle->SetAnchorMin({t, handle->AnchorMin().y});
        handle->SetAnchorMax({t, handle->AnchorMax().y});
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    const auto* rect = Owner().GetComponent<RectTransform>();
    if (!rect || rect->Size().x <= 0.0f) return;
    const float t = std::clamp(rect->ScreenToLocal(screen).x / rect->Size().x, 0.0f, 1.0f);
    // With a range of 0..10, local x 50 on a control 200 wide gives t = 0.25 and the value 2.5.
    SetValue(_minValue + (_maxValue - _minValue) * t);
}

void Slider::Awake() {
    Selectable::Awake();
    Set(_value, false);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Base<Selectable>()
        .Field("_minValue", &Slider::_minValue)
        .Field("_maxValue", &Slider::_maxValue)
        .Field("_value", &Slider::_value)
        .Field("_wholeNumbers", &Slider::_wholeNumbers)
        .Field("_fillRect", &Slider::_fillRect)
        .Field("_handleRect", &Slider::_handleRect)
        .Field("_onValueChanged", &Slider::_onValueChanged);
}

}  // namespace engine::ui
