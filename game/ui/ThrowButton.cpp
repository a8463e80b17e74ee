/*
 * Charges the throw power while the button is pressed and drains it while it is not, then throws
 * with the power reached on release. Each frame starts from the slider's value if there is one,
 * moves it within 0 to 1 and passes the result to the player. SetPower keeps the stored power and
 * the slider equal, so changes should go through it.
 */
#include "game/ui/ThrowButton.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/ScreenVisibility.h"
#include "engine/ui/Slider.h"
#include "game/world/Player.h"
#include "game/world/items/ThrowableItem.h"

#include <algorithm>

namespace game {

void ThrowButton::Show() { engine::ui::ScreenVisibility::Show(Owner(), _disappearAnimation.Get()); }

void ThrowButton::Hide() { engine::ui::ScreenVisibility::Hide(Owner(), _disappearAnimation.Get()); }

void ThrowButton::OnPointerDown(const engine::ui::PointerEventData&) { _isPointerDown = true; }

void ThrowButton::OnPointerUp(const engine::ui::PointerEventData&) {
    _isPointerDown = false;
    // The power must exceed the minimum: at 0.25, exactly 0.25 does not throw. A refused release
    // keeps its power, which Update then drains.
    if (_throwPower <= _minimalThrowPower || !CanThrow()) return;
    // Copied first, because SetPower clears the field. The player needs no null check below, as
    // CanThrow has just found one.
    const float power = _throwPower;
    SetPower(0.0f);
    Player::Instance()->Throw(power);
}

bool ThrowButton::CanThrow() const {
    const engine::GameObject* fading = _disappearAnimation.Get();
    if (fading && fading->ActiveInHierarchy()) return false;
    const Player* player = Player::Instance();
    // The cast of a null hand item is null too, so an empty hand also refuses.
    return player && dynamic_cast<ThrowableItem*>(player->HandItem()) != nullptr;
}

void ThrowButton::Update() {
    // Scaled by frame time: at a fill speed of 1, a frame of 0.02 seconds moves the power by 0.02.
    const float delta = engine::Runtime::Get().GetTime().DeltaTime() * _fillSpeed;
    const engine::ui::Slider* slider = _powerSlider.Get();
    const float current = slider ? slider->Value() : _throwPower;
    SetPower(std::clamp(current + (_isPointerDown ? delta : -delta), 0.0f, 1.0f));
    if (Player* player = Player::Instance()) player->SetThrowPower(_throwPower);
}

void ThrowButton::OnDisable() {
    // Without this, a button disabled while held would go on charging when enabled again.
    _isPointerDown = false;
    SetPower(0.0f);
}

void ThrowButton::SetPower(float power) {
    _throwPower = power;
    if (engine::ui::Slider* slider = _powerSlider.Get()) slider->SetValueWithoutNotify(power);
}

void ThrowButton::Describe(engine::TypeBuilder<ThrowButton>& t) {
    t.Field("_disappearAnimation", &ThrowButton::_disappearAnimation)
        .Field("_powerSlider", &ThrowButton::_powerSlider)
        .Field("_fillSpeed", &ThrowButton::_fillSpeed).Above(0)
        .Field("_minimalThrowPower", &ThrowButton::_minimalThrowPower).Range(0, 1);
}

}  // namespace game
