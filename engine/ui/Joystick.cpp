/*
 * Turns a drag into a deflection, moves the handle by it and writes it to the shared input axes.
 * Pointer events all go through Deflect, which keeps the handle, _deflection and the axes in step.
 */
#include "engine/ui/Joystick.h"

#include "engine/content/TypeBuilder.h"
#include "engine/input/InputService.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Null when there is no current runtime or it has no input service; callers check for it.
InputState* Input() {
    Runtime* runtime = Runtime::Current();
    InputService* input = runtime ? runtime->Service<InputService>() : nullptr;
    return input ? &input->State() : nullptr;
}

}  // namespace

Vector2 Joystick::Direction() const {
    const InputState* input = Input();
    // Without input state the stick's own deflection is the only source.
    if (!input) return _deflection;
    return {input->GetAxis(InputState::HORIZONTAL), input->GetAxis(InputState::VERTICAL)};
}

void Joystick::Deflect(Vector2 screenOffset) {
    // Screen y grows downwards; the stick's forward is up.
    const Vector2 offset{screenOffset.x, -screenOffset.y};
    // With range 100, 30 right and 40 up give (0.3, 0.4), while 300 right is cut to (1, 0). A
    // range of 0 keeps the stick centred and avoids the division.
    _deflection = _range > 0.0f ? Vector2::ClampMagnitude(offset / _range, 1.0f) : Vector2::Zero();
    if (RectTransform* handle = _handleRect.Get()) handle->SetAnchoredPosition(_deflection * _range);
    if (InputState* input = Input()) {
        input->SetAxis(InputState::HORIZONTAL, _deflection.x);
        input->SetAxis(InputState::VERTICAL, _deflection.y);
    }
}

void Joystick::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) Deflect(data.position - data.pressPosition);
}

void Joystick::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) Deflect(data.position - data.pressPosition);
}

void Joystick::OnPointerUp(const PointerEventData& data) {
    Selectable::OnPointerUp(data);
    // Not tied to IsInteractable, so a stick that stopped being interactable while held still
    // centres and clears its axes.
    Deflect(Vector2::Zero());
}

void Joystick::OnDisable() {
    Selectable::OnDisable();
    Deflect(Vector2::Zero());
}

void Joystick::Describe(TypeBuilder<Joystick>& t) {
    t.Base<Selectable>().Field("_handleRect", &Joystick::_handleRect).Field("_range", &Joystick::_range).Above(0);
}

}  // namespace engine::ui
