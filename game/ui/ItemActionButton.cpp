/*
 * Passes an item action's icon path to the button's image; the action itself is not kept, and with
 * no image set the call does nothing.
 */
#include "game/ui/ItemActionButton.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/ui/ItemAction.h"

namespace game {

void ItemActionButton::SetData(const ItemAction& itemAction) {
    if (engine::ui::Image* image = _actionImage.Get()) image->SetSprite(itemAction.Icon());
}

void ItemActionButton::Describe(engine::TypeBuilder<ItemActionButton>& t) {
    t.Base<ActionButtonBase>().Field("_actionImage", &ItemActionButton::_actionImage);
}

}  // namespace game
