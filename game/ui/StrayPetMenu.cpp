/*
 * Switches the stray menu's holder on or off, clearing away the radial menu it may still hold.
 */
#include "game/ui/StrayPetMenu.h"

#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "game/ui/ActionMenuContainer.h"
#include "game/ui/RadialMenuHolder.h"

namespace game {

void StrayPetMenu::SetVisible(StrayPet*, bool isShow) {
    // Done when showing as well as when hiding, so no earlier menu carries over; with none held it
    // does nothing.
    radial_menu::CloseCurrent(_currentActionMenuContainer);
    Owner().SetActive(isShow);
}

void StrayPetMenu::Describe(engine::TypeBuilder<StrayPetMenu>& t) {
    t.Field("_camera", &StrayPetMenu::_camera)
        .Field("_actionMenuParent", &StrayPetMenu::_actionMenuParent)
        .Field("_actionMenuContainer", &StrayPetMenu::_actionMenuContainer);
}

}  // namespace game
