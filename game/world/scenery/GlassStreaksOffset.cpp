/*
 * Slides a window's texture sideways with the camera's yaw. Start fetches the camera's object from
 * the player once; if there is none by then, Update leaves the texture alone.
 */
#include "game/world/scenery/GlassStreaksOffset.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"
#include "game/world/Player.h"

namespace game {

void GlassStreaksOffset::Start() {
    const Player* player = Player::Instance();
    engine::Camera* camera = player ? player->Camera() : nullptr;
    _camera = engine::Ref<engine::GameObject>(camera ? &camera->Owner() : nullptr);
}

void GlassStreaksOffset::Update() {
    const engine::GameObject* camera = _camera.Get();
    engine::MeshRenderer* renderer = _meshRenderer.Get();
    if (!camera || !renderer) return;
    const float yaw = camera->GetTransform().EulerAngles().y;
    // The offset is computed afresh from the yaw, not added up, so the same view direction gives
    // the same streaks. A yaw of 90 at speed 0.01 gives 0.009.
    renderer->SetTextureOffset(engine::RenderMaterial::BASE_MAP, {yaw * _rotationSpeed / 100.0f, 0.0f});
}

void GlassStreaksOffset::Describe(engine::TypeBuilder<GlassStreaksOffset>& t) {
    t.Field("_meshRenderer", &GlassStreaksOffset::_meshRenderer).Field("_rotationSpeed", &GlassStreaksOffset::_rotationSpeed);
}

}  // namespace game
