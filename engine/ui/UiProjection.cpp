/*
 * Converts between world points and a UI element's local units, with screen pixels as the step
 * between the camera and the element.
 */
#include "engine/ui/UiProjection.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool UiProjection::WorldToLocalPoint(const Camera& camera, Vector3 world, const RectTransform& element, Vector2& local) {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    local = element.ScreenToLocal({screen.x, screen.y});
    return screen.z > 0.0f;
}

Vector3 UiProjection::LocalToWorldPoint(const Camera& camera, Vector2 local, const RectTransform& element, float depth) {
    const Ray ray = camera.ScreenPointToRay(element.ToScreen().Apply(local));
    // Depth runs along the view, not along the ray.
    const float along = Vector3::Dot(ray.direction, camera.GetTransform().Forward());
    // With along at 0.5, a depth of 5 becomes a distance of 10 on the ray; a nearly sideways ray
    // skips the division.
    return ray.GetPoint(along > 1e-6f ? depth / along : depth);
}

}  // namespace engine::ui
