#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {
class Slider;
}

namespace game {

// The charge-and-release throw button: holding it fills the power, releasing it above the minimal
// power throws the hand's throwable. Shown while the hand holds a throwable.
class ThrowButton : public engine::Component, public engine::ui::PressHandler {
public:
    void Show();
    void Hide();
    float ThrowPower() const { return _throwPower; }

    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;
    static void Describe(engine::TypeBuilder<ThrowButton>& t);

private:
    void SetPower(float power);
    // Fading out or with nothing throwable in the hand, a release throws nothing.
    bool CanThrow() const;

    engine::Ref<engine::GameObject> _disappearAnimation;
    engine::Ref<engine::ui::Slider> _powerSlider;
    float _fillSpeed = 1.0f;  // power per second
    float _minimalThrowPower = 0.25f;
    bool _isPointerDown = false;
    float _throwPower = 0.0f;
};

}  // namespace game
