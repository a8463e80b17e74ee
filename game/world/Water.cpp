/*
 * Places a splash effect in the world on request and binds the water's fields to names for the
 * type builder.
 */
#include "game/world/Water.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace game {

void Water::SpawnWaterSplash(engine::Vector3 point) const {
    if (!_waterSplashVFX) return;
    engine::GameObject* container = _vfxContainer.Get();
    // The container only supplies a parent: when it is gone, the splash is still made, with a null
    // parent.
    engine::Instantiate(*_waterSplashVFX, point, engine::Quaternion::Identity(), container ? &container->GetTransform() : nullptr);
}

void Water::Describe(engine::TypeBuilder<Water>& t) {
    t.Field("_seaLevel", &Water::_seaLevel)
        .Field("_waterSplashVFX", &Water::_waterSplashVFX)
        .Field("_vfxContainer", &Water::_vfxContainer);
}

}  // namespace game
