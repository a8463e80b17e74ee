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
class ShopUIController;

// A catalogue tile: icon, title and both prices; a tap opens the definition's detail.
class VendorItemUI : public engine::Component {
public:
    const game::ItemData* ItemData() const { return _itemData; }

    void SetData(const game::ItemData* itemData, ShopUIController* shopUIController);
    void OnItemClick();

    static void Describe(engine::TypeBuilder<VendorItemUI>& t);

private:
    engine::Ref<engine::ui::Image> _itemIcon;
    engine::Ref<engine::ui::Text> _itemTitle;
    engine::Ref<engine::ui::Text> _itemPrimaryPrice;
    engine::Ref<engine::ui::Text> _itemSecondaryPrice;
    engine::Ref<ShopUIController> _shopUIController;
    const game::ItemData* _itemData = nullptr;
};

}  // namespace game
