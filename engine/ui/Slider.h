#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/content/WiredEvent.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

// A value between a minimum and a maximum set by pressing or dragging along the control (left is
// the minimum); its fill rect reaches and its handle sits at the value.
class Slider : public Selectable, public DragHandler {
public:
    float Value() const { return _value; }
    // Sets the value (clamped, rounded when whole) with a change notice when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    // 0..1 between minimum and maximum.
    float NormalizedValue() const;
    WiredEvent<float>& OnValueChanged() { return _onValueChanged; }

    void Awake() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    static void Describe(TypeBuilder<Slider>& t);

private:
    void Set(float value, bool notify);
    void SetFromPointer(Vector2 screen);
    void ShowValue() const;

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    WiredEvent<float> _onValueChanged;
};

}  // namespace engine::ui
