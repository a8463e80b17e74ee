#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

// Between the 3D world and a UI element's local units, through a camera: to put a marker over a
// world point, or to find the world under a spot of the UI.
class UiProjection {
public:
    // A world point in the element's local units; false when it lies behind the camera.
    static bool WorldToLocalPoint(const Camera& camera, Vector3 world, const RectTransform& element, Vector2& local);
    // The world point `depth` metres in front of the camera under a point in the element's units.
    static Vector3 LocalToWorldPoint(const Camera& camera, Vector2 local, const RectTransform& element, float depth);
};

}  // namespace engine::ui
