/*
 * Holds a polyline's points and, between enable and disable, keeps the component listed with the
 * render service. MakeStrip copies the points into a fresh strip, so later edits to the component
 * do not alter a strip already made.
 */
#include "engine/render/LineRenderer.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderService.h"

namespace engine {
void LineRenderer::SetPosition(int index, Vector3 position) {
    // An index outside the current count is ignored and never grows the list, so SetPositionCount
    // has to come first.
    if (index >= 0 && index < PositionCount()) _positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? _positions[static_cast<size_t>(index)] : Vector3::Zero();
}

LineStrip LineRenderer::MakeStrip() const {
    LineStrip strip;
    strip.width = _width;
    strip.color = _color;
    strip.points.reserve(_positions.size());
    // Local points go through the transform here, so they follow the object as it moves; world
    // points stay put.
    for (const Vector3 p : _positions) strip.points.push_back(_useWorldSpace ? p : GetTransform().TransformPoint(p));
    return strip;
}

void LineRenderer::OnEnable() {
    if (RenderService* service = _render.Get()) service->AddLine(*this);
}

void LineRenderer::OnDisable() {
    if (RenderService* service = _render.Get()) service->RemoveLine(*this);
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
    t.Field("_positions", &LineRenderer::_positions)
        .Field("_width", &LineRenderer::_width)
        .Field("_color", &LineRenderer::_color)
        .Field("_useWorldSpace", &LineRenderer::_useWorldSpace);
}

BW_REGISTER_TYPE(LineRenderer)

}  // namespace engine
