#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

// Streaks on a shop window that slide as the player turns: the window's own copy of its
// material has its base map shifted by the camera's yaw.
class GlassStreaksOffset : public engine::Component {
public:
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<GlassStreaksOffset>& t);

private:
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    float _rotationSpeed = 0.01f;
    engine::Ref<engine::GameObject> _camera;
};

}  // namespace game
