/*
 * Adds itself to the render service while enabled, and converts between screen, viewport and world
 * space. Each conversion first builds a RenderCamera from the current transform and screen size,
 * so nothing goes stale between calls, but each call pays for a new one.
 */
#include "engine/render/Camera.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/RenderService.h"

#include <cmath>

namespace engine {
Camera* Camera::Main() {
    RenderService* service = RenderService::Current();
    return service ? service->MainCamera() : nullptr;
}

void Camera::OnEnable() {
    if (RenderService* service = _render.Get()) service->AddCamera(*this);
}

void Camera::OnDisable() {
    if (RenderService* service = _render.Get()) service->RemoveCamera(*this);
}

RenderCamera Camera::ToRenderCamera() const {
    RenderCamera camera;
    camera.position = GetTransform().Position();
    camera.rotation = GetTransform().Rotation();
    camera.fieldOfView = _fieldOfView;
    camera.nearClip = _nearClipPlane;
    camera.farClip = _farClipPlane;
    camera.background = _backgroundColor;
    // Without a render service the viewport size keeps RenderCamera's own defaults.
    if (RenderService* service = _render.Get()) {
        camera.viewportWidth = service->ScreenWidth();
        camera.viewportHeight = service->ScreenHeight();
    }
    return camera;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const RenderCamera camera = ToRenderCamera();
    return {camera.position, camera.ScreenPointToDirection(screen)};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ToRenderCamera().WorldToScreenPoint(world); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const RenderCamera camera = ToRenderCamera();
    // Viewport y runs up and screen y runs down, hence the flip: y = 0.25 on a screen 800 pixels
    // high becomes 600.
    const Vector2 screen{viewport.x * static_cast<float>(camera.viewportWidth),
                         (1.0f - viewport.y) * static_cast<float>(camera.viewportHeight)};
    const Vector3 direction = camera.ScreenPointToDirection(screen);
    // z is a distance along the view axis, not along the ray.
    const float along = Vector3::Dot(direction, camera.rotation * Vector3::Forward());
    // Dividing by the cosine between ray and view axis turns depth into distance along the ray:
    // with along = 0.8 and z = 10 the point lies 12.5 along the ray, which is 10 deep. A ray
    // nearly square to the axis, or pointing behind it, uses z unchanged, which avoids dividing by
    // almost zero.
    return camera.position + direction * (along > 1e-6f ? viewport.z / along : viewport.z);
}

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("_fieldOfView", &Camera::_fieldOfView)
        .Field("_nearClipPlane", &Camera::_nearClipPlane)
        .Field("_farClipPlane", &Camera::_farClipPlane)
        .Field("_backgroundColor", &Camera::_backgroundColor);
}

BW_REGISTER_TYPE(Camera)

}  // namespace engine
