/*
 * Keeps an enabled light listed with the render service and packs its direction, colour and
 * intensity for a frame. The direction is read from the transform at each call, so turning the
 * object needs no further notice.
 */
#include "engine/render/Light.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderService.h"

namespace engine {
RenderLight Light::ToRenderLight() const { return {GetTransform().Forward(), _color, _intensity}; }

void Light::OnEnable() {
    if (RenderService* service = _render.Get()) service->AddLight(*this);
}

void Light::OnDisable() {
    if (RenderService* service = _render.Get()) service->RemoveLight(*this);
}

void Light::Describe(TypeBuilder<Light>& t) {
    t.Field("_color", &Light::_color).Field("_intensity", &Light::_intensity);
}

BW_REGISTER_TYPE(Light)

}  // namespace engine
