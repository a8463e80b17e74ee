#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/render/RenderCamera.h"
#include "engine/runtime/CachedService.h"

namespace engine {

class RenderService;

template <class C>
class TypeBuilder;

// A ray from a point along a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The eye the scene is drawn through, placed by its object's transform. The first live camera
// is the main one.
class Camera : public Component {
public:
    // The main camera, or null when none is live.
    static Camera* Main();

    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _nearClipPlane; }
    float FarClipPlane() const { return _farClipPlane; }

    // The camera as the renderer takes it, for the current screen size.
    RenderCamera ToRenderCamera() const;
    // From the camera through a screen point (pixels, y from the top).
    Ray ScreenPointToRay(Vector2 screen) const;
    // A world point in screen pixels (y from the top); z is the depth in metres, negative behind.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // A viewport point (x, y in 0..1 from the bottom left) at z metres in front of the camera.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Camera>& t);

private:
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.1f;
    float _farClipPlane = 500.0f;
    Color _backgroundColor{0.55f, 0.75f, 0.95f, 1.0f};

    CachedService<RenderService> _render;
};

}  // namespace engine
