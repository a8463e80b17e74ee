/*
 * Fills one catalogue tile from an item definition and hands a tap, together with that same
 * definition, to the shop controller. SetData has to run before a tap can do anything, because the
 * controller reference is set only there.
 */
#include "game/ui/shop/VendorItemUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/shop/PriceText.h"
#include "game/world/doors/ShopUIController.h"
#include "game/world/items/ItemData.h"

namespace game {

void VendorItemUI::SetData(const game::ItemData* itemData, ShopUIController* shopUIController) {
    _itemData = itemData;
    _shopUIController = engine::Ref<ShopUIController>(shopUIController);
    // With no definition the stored pointers are still replaced, while the icon and the texts keep
    // what they showed before.
    if (!itemData) return;
    if (engine::ui::Image* icon = _itemIcon.Get()) icon->SetSprite(itemData->Icon());
    if (engine::ui::Text* title = _itemTitle.Get()) title->SetText(itemData->Title());
    if (engine::ui::Text* coins = _itemPrimaryPrice.Get()) coins->SetText(PriceText::Format(itemData->Price()));
    if (engine::ui::Text* diamonds = _itemSecondaryPrice.Get()) diamonds->SetText(PriceText::Format(itemData->SecondaryPrice()));
}

// Passes on the definition from the last SetData; without a controller the tap does nothing.
void VendorItemUI::OnItemClick() {
    if (ShopUIController* shop = _shopUIController.Get()) shop->ShowVendorItemMenu(_itemData, true);
}

void VendorItemUI::Describe(engine::TypeBuilder<VendorItemUI>& t) {
    t.Field("_itemIcon", &VendorItemUI::_itemIcon)
        .Field("_itemTitle", &VendorItemUI::_itemTitle)
        .Field("_itemPrimaryPrice", &VendorItemUI::_itemPrimaryPrice)
        .Field("_itemSecondaryPrice", &VendorItemUI::_itemSecondaryPrice)
        .Method("OnItemClick", &VendorItemUI::OnItemClick);
}

}  // namespace game
