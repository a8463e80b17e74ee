/*
 * Maps between world space and screen pixels. ViewMatrix and ProjectionMatrix take a point to
 * normalised device coordinates, which WorldToScreenPoint scales to the viewport;
 * ScreenPointToDirection goes the other way without inverting a matrix.
 */
#include "engine/render/RenderCamera.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

float RenderCamera::Aspect() const {
    return viewportHeight > 0 ? static_cast<float>(viewportWidth) / viewportHeight : 1.0f;
}

Matrix4 RenderCamera::ViewMatrix() const {
    const Vector3 axes[3] = {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
    Matrix4 view;
    for (int row = 0; row < 3; ++row) {
        view.At(row, 0) = axes[row].x;
        view.At(row, 1) = axes[row].y;
        view.At(row, 2) = axes[row].z;
        // Moves the camera to the origin: unrotated at z = -5, it sees the world origin at depth
        // 5.
        view.At(row, 3) = -Vector3::Dot(axes[row], position);
    }
    return view;
}

Matrix4 RenderCamera::ProjectionMatrix() const {
    return Matrix4::Perspective(fieldOfView, Aspect(), nearClip, farClip);
}

Vector3 RenderCamera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 view = ViewMatrix().MultiplyPoint(world);
    const Vector3 ndc = ProjectionMatrix().MultiplyPoint(view);
    return {(ndc.x + 1.0f) * 0.5f * viewportWidth, (1.0f - ndc.y) * 0.5f * viewportHeight, view.z};
}

Vector3 RenderCamera::ScreenPointToDirection(Vector2 screen) const {
    const float tanHalf = std::tan(fieldOfView * Mathf::DEG2RAD * 0.5f);
    // On a viewport 1280 wide, x = 960 becomes 0.5; a viewport without width counts as its centre.
    const float ndcX = viewportWidth > 0 ? 2.0f * screen.x / viewportWidth - 1.0f : 0.0f;
    const float ndcY = viewportHeight > 0 ? 1.0f - 2.0f * screen.y / viewportHeight : 0.0f;
    return rotation * Vector3{ndcX * tanHalf * Aspect(), ndcY * tanHalf, 1.0f}.Normalized();
}

}  // namespace engine
