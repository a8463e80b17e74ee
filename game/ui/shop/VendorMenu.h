#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/ui/UIScreen.h"
#include "game/ui/shop/ShopCategory.h"

#include <vector>

namespace engine {
class Template;
}
namespace engine::ui {
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

namespace game {

class ComingSoonShopItemUI;
class ItemData;
class ShopItemsList;
class ShopUIController;
class VendorItemUI;

// The vendor's catalogue: a tile per definition of the chosen category, the coming-soon tile
// last. Every opening shows ALL with the first tab marked. Closing it saves the player and the
// inventory, which is when the shop's purchases reach the save file.
class VendorMenu : public UIScreen {
public:
    const std::vector<engine::Ref<VendorItemUI>>& VendorItemList() const { return _vendorItemList; }
    ComingSoonShopItemUI* ComingSoonItem() const;

    void SetVisible(bool isVisible);
    void ShowCategory(ShopCategory shopCategory);
    // The close button: saves, ends the vendor's interaction, hides the catalogue.
    void CloseMenu();
    // The store button: the diamond store without its currency bar.
    void OnIAPButton();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<VendorMenu>& t);

private:
    void ShowCategoryNumber(int shopCategory) { ShowCategory(static_cast<ShopCategory>(shopCategory)); }
    void HandleShopCategory(ShopCategory shopCategory);
    std::vector<const ItemData*> ItemsOf(ShopCategory shopCategory) const;
    void DestroyTiles();
    // Every tab off, then the first on, all without change notices.
    void ResetTabs();

    engine::Ref<ShopUIController> _shopUIController;
    engine::Template* _vendorItemPrefab = nullptr;
    engine::Template* _comingSoonShopPrefab = nullptr;
    engine::Ref<engine::GameObject> _vendorItemsContainer;
    engine::Ref<engine::ui::ToggleGroup> _toggleGroup;
    std::vector<engine::Ref<engine::ui::Toggle>> _vendorTabs;
    ShopItemsList* _furnitureShopItems = nullptr;
    ShopItemsList* _foodShopItems = nullptr;
    ShopItemsList* _toysShopItems = nullptr;
    ShopItemsList* _petsShopItems = nullptr;
    std::vector<engine::Ref<VendorItemUI>> _vendorItemList;
    engine::Ref<ComingSoonShopItemUI> _comingSoonItem;
};

}  // namespace game
