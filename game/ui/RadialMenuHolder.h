#pragma once

#include "engine/object/Ref.h"

namespace engine {
class Camera;
class GameObject;
class Template;
}  // namespace engine

namespace game {

class ActionMenuContainer;

// What the item menu and the stray menu share: closing the current radial menu and making a new one.
namespace radial_menu {

// Closes the current menu (it shrinks away on its own) and forgets it.
void CloseCurrent(engine::Ref<ActionMenuContainer>& current);
// A new, not yet opened menu from the template under the parent; null without either.
ActionMenuContainer* Create(const engine::Template* containerTemplate, const engine::Ref<engine::GameObject>& parent);
// The given camera, or the player's.
engine::Camera* CameraOr(const engine::Ref<engine::Camera>& camera);

}  // namespace radial_menu
}  // namespace game
