/*
 * Fills one reward tile with an item's icon and a count, and can be called again to reuse the
 * tile.
 */
#include "game/ui/ShopTutorialRewardItemUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Widgets.h"
#include "game/world/items/ItemData.h"

namespace game {

void ShopTutorialRewardItemUI::SetData(const ItemData* itemData, int count) {
    // A null item leaves the icon as it was, while the count below is still written.
    if (engine::ui::Image* icon = _itemIcon.Get(); icon && itemData) icon->SetSprite(itemData->Icon());
    widgets::SetText(_itemCountText, std::to_string(count));
}

void ShopTutorialRewardItemUI::Describe(engine::TypeBuilder<ShopTutorialRewardItemUI>& t) {
    t.Field("_itemIcon", &ShopTutorialRewardItemUI::_itemIcon).Field("_itemCountText", &ShopTutorialRewardItemUI::_itemCountText);
}

}  // namespace game
