#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/runtime/CachedService.h"

namespace engine {

class RenderService;

struct RenderLight;
template <class C>
class TypeBuilder;

// The scene's directional light, shining along its object's forward axis.
class Light : public Component {
public:
    RenderLight ToRenderLight() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Light>& t);

private:
    Color _color = Color::White();
    float _intensity = 1.0f;

    CachedService<RenderService> _render;
};

}  // namespace engine
