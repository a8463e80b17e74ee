/*
 * Turns the object to the player's camera, looked up anew each frame; without one the rotation
 * stays as it was.
 */
#include "game/world/scenery/LookAtPlayer.h"

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "game/world/Player.h"

namespace game {

void LookAtPlayer::Update() {
    const Player* player = Player::Instance();
    const engine::Camera* camera = player ? player->Camera() : nullptr;
    if (camera) GetTransform().LookAt(camera->GetTransform().Position());
}

}  // namespace game
