#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Template;
}

namespace game {

// A water volume (its trigger): the player's footsteps splash inside it, animals swim in it,
// parrots fly over it and thrown toys float on it.
class Water : public engine::Component {
public:
    // World height of the water surface.
    float SeaLevel() const { return _seaLevel; }
    // A splash effect at the point, unrotated, under the effects container; nothing without one.
    void SpawnWaterSplash(engine::Vector3 point) const;

    static void Describe(engine::TypeBuilder<Water>& t);

private:
    float _seaLevel = 0.0f;
    engine::Template* _waterSplashVFX = nullptr;
    engine::Ref<engine::GameObject> _vfxContainer;
};

}  // namespace game
