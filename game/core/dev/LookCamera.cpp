/*
 * Polls the input state on each update and turns it into rotation and position. Pitch accumulates
 * in rotY, whereas yaw is read back from the transform on each call, so a yaw set from elsewhere
 * carries over.
 */
#include "game/core/dev/LookCamera.h"

#include "engine/content/TypeBuilder.h"
#include "engine/input/InputService.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace game {

void LookCamera::Update() {
    auto* service = engine::Runtime::Get().Service<engine::InputService>();
    if (!service) return;
    const engine::InputState& input = service->State();
    if (input.GetKey(engine::InputKey::MouseRight)) Look(input.GetAxis("Mouse X"), input.GetAxis("Mouse Y"));
    // Replaces the whole local position, so x and z return to 0 as well.
    if (input.GetKey(engine::InputKey::U)) GetTransform().SetLocalPosition({0.0f, LIFTED_HEIGHT, 0.0f});
}

void LookCamera::Look(float axisX, float axisY) {
    engine::Transform& transform = GetTransform();
    // At 88 degrees, an axis value of 0.5 with sensitivity 5 asks for 90.5 and gets 89.5, just
    // short of vertical.
    rotY = std::clamp(rotY + axisY * mouseSensitivityY, -MAX_PITCH, MAX_PITCH);
    const float yaw = transform.LocalEulerAngles().y + axisX * mouseSensitivityX;
    transform.SetLocalEulerAngles({-rotY, yaw, 0.0f});
}

void LookCamera::Describe(engine::TypeBuilder<LookCamera>& t) {
    t.Field("speedNormal", &LookCamera::speedNormal)
        .Field("speedFast", &LookCamera::speedFast)
        .Field("mouseSensitivityX", &LookCamera::mouseSensitivityX)
        .Field("mouseSensitivityY", &LookCamera::mouseSensitivityY);
}

}  // namespace game
