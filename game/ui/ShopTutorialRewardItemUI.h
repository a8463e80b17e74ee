#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class ItemData;

// One tile of the vendor's tutorial reward: the item's icon and how many of it.
class ShopTutorialRewardItemUI : public engine::Component {
public:
    void SetData(const ItemData* itemData, int count);

    static void Describe(engine::TypeBuilder<ShopTutorialRewardItemUI>& t);

private:
    engine::Ref<engine::ui::Image> _itemIcon;
    engine::Ref<engine::ui::Text> _itemCountText;
};

}  // namespace game
