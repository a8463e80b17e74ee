/*
 * Opens and closes the item menu around one item. SetVisible closes the earlier radial menu,
 * switches the holder and, when showing an item, creates a new menu, hands it the item and camera
 * and fills in the amount. A call that hides, or has no item, stops after the switch.
 */
#include "game/ui/ItemMenu.h"

#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/ui/ActionMenuContainer.h"
#include "game/ui/RadialMenuHolder.h"
#include "game/world/items/Item.h"

namespace game {

void ItemMenu::SetVisible(Item* item, bool isShow) {
    // Must come first, as the reference to the old menu is overwritten below.
    radial_menu::CloseCurrent(_currentActionMenuContainer);
    _activeItem = item;
    Owner().SetActive(isShow);
    if (!isShow || !item) return;
    ActionMenuContainer* menu = radial_menu::Create(_actionMenuContainer, _actionMenuParent);
    _currentActionMenuContainer = menu;
    if (menu) menu->Init(*item, radial_menu::CameraOr(_camera));
    ShowAmount(*item);
}

ActionMenuContainer* ItemMenu::CurrentMenu() const { return _currentActionMenuContainer.Get(); }

void ItemMenu::ShowAmount(const Item& item) const {
    engine::ui::Text* text = _amountText.Get();
    if (!text) return;
    const bool hasAmount = item.AmountType() != Item::AmountTypeEnum::NONE;
    text->Owner().SetActive(hasAmount);
    // The text is left as it was for an item with no amount, since its object is hidden.
    if (hasAmount) text->SetText(item.GetAmountTitle());
}

void ItemMenu::Describe(engine::TypeBuilder<ItemMenu>& t) {
    t.Field("_camera", &ItemMenu::_camera)
        .Field("_actionMenuParent", &ItemMenu::_actionMenuParent)
        .Field("_amountText", &ItemMenu::_amountText)
        .Field("_actionMenuContainer", &ItemMenu::_actionMenuContainer);
}

}  // namespace game
