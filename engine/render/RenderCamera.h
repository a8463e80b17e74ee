#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The camera the frame is seen through. It looks down its local +z with +y up.
struct RenderCamera {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;      // metres
    float farClip = 1000.0f;    // metres
    int viewportWidth = 1280;   // pixels
    int viewportHeight = 720;   // pixels
    Color background{0.19f, 0.30f, 0.47f, 1.0f};

    // Width over height of the viewport.
    float Aspect() const;
    // World to view space: the inverse of the camera's placement.
    Matrix4 ViewMatrix() const;
    // View to GL clip space.
    Matrix4 ProjectionMatrix() const;
    // A world point in screen pixels (x right, y from the top); z is its depth along the view in
    // metres, negative behind the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The unit direction in world space from the camera through a screen pixel (y from the top).
    Vector3 ScreenPointToDirection(Vector2 screen) const;
};

}  // namespace engine
