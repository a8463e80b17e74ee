/*
 * Small helpers for owners of a radial menu: each takes the references it needs from the caller
 * and keeps no state of its own.
 */
#include "game/ui/RadialMenuHolder.h"

#include "engine/content/SceneBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "game/ui/ActionMenuContainer.h"
#include "game/world/Player.h"

namespace game::radial_menu {

void CloseCurrent(engine::Ref<ActionMenuContainer>& current) {
    if (ActionMenuContainer* menu = current.Get()) menu->CloseButtons();
    // Once forgotten, a second call finds no menu and does nothing.
    current.Reset();
}

ActionMenuContainer* Create(const engine::Template* containerTemplate, const engine::Ref<engine::GameObject>& parent) {
    engine::GameObject* under = parent.Get();
    if (!containerTemplate || !under) return nullptr;
    engine::GameObject* made = engine::Instantiate(*containerTemplate, &under->GetTransform());
    // Also null when the made object carries no ActionMenuContainer, so the result needs a check.
    return made ? made->GetComponent<ActionMenuContainer>() : nullptr;
}

engine::Camera* CameraOr(const engine::Ref<engine::Camera>& camera) {
    if (engine::Camera* given = camera.Get()) return given;
    // Without a player either, the result is null.
    const Player* player = Player::Instance();
    return player ? player->Camera() : nullptr;
}

}  // namespace game::radial_menu
