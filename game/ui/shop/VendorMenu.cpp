/*
 * Builds the catalogue's tiles for a chosen category and discards them on a change of category and
 * on disable. Opening the menu and choosing a tab both end in HandleShopCategory, which destroys
 * the old tiles before it instantiates new ones. _vendorItemList holds the tiles made by the last
 * build so that DestroyTiles can find them. The coming-soon tile is made in Start and kept outside
 * that list, so it survives each rebuild.
 */
#include "game/ui/shop/VendorMenu.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/ui/UIController.h"
#include "game/ui/shop/ComingSoonShopItemUI.h"
#include "game/ui/shop/VendorItemUI.h"
#include "game/world/Player.h"
#include "game/world/doors/ShopItemsList.h"
#include "game/world/doors/ShopUIController.h"
#include "game/world/items/ItemData.h"

namespace game {
namespace {

// A list that is not assigned adds nothing. Null entries are copied along and skipped later, when
// the tiles are built.
void Append(std::vector<const ItemData*>& items, const ShopItemsList* list) {
    if (!list) return;
    items.insert(items.end(), list->ShopItems().begin(), list->ShopItems().end());
}

}  // namespace

ComingSoonShopItemUI* VendorMenu::ComingSoonItem() const { return _comingSoonItem.Get(); }

void VendorMenu::SetVisible(bool isVisible) { SetScreenVisible(isVisible); }

void VendorMenu::ShowCategory(ShopCategory shopCategory) { HandleShopCategory(shopCategory); }

void VendorMenu::CloseMenu() {
    if (const GameManager* hub = GameManager::Instance(); hub && hub->LoadingManager()) {
        hub->LoadingManager()->SavePlayer();
        hub->LoadingManager()->SaveInventory();
    }
    if (Player* player = Player::Instance()) player->StopInteractionWithObject();
    if (ShopUIController* shop = _shopUIController.Get()) {
        shop->ShowVendorMenu(false);
    } else {
        // With no controller to do it, the menu hides itself, so the close button still works.
        SetVisible(false);
    }
}

void VendorMenu::OnIAPButton() {
    if (UIController* ui = UIController::Instance()) ui->ShowIAPMenu(true, false);
}

// The tabs are reset without notices, so no tab asks for its category; the explicit call builds
// the tiles instead.
void VendorMenu::OnEnable() {
    ResetTabs();
    HandleShopCategory(ShopCategory::ALL);
}

void VendorMenu::Start() {
    engine::GameObject* container = _vendorItemsContainer.Get();
    if (_comingSoonShopPrefab && container) {
        engine::GameObject* object = engine::Instantiate(*_comingSoonShopPrefab, &container->GetTransform());
        _comingSoonItem = engine::Ref<ComingSoonShopItemUI>(object ? object->GetComponent<ComingSoonShopItemUI>() : nullptr);
    }
    ResetTabs();
}

void VendorMenu::OnDisable() { DestroyTiles(); }

void VendorMenu::ResetTabs() {
    engine::ui::ToggleGroup* group = _toggleGroup.Get();
    // For a moment the loop below leaves no tab on, which the group has to permit; the rule is
    // restored once the first tab is on.
    if (group) group->SetAllowSwitchOff(true);
    for (const engine::Ref<engine::ui::Toggle>& tab : _vendorTabs) {
        if (engine::ui::Toggle* toggle = tab.Get()) toggle->SetIsOnWithoutNotify(false);
    }
    if (!_vendorTabs.empty()) {
        if (engine::ui::Toggle* first = _vendorTabs.front().Get()) first->SetIsOnWithoutNotify(true);
    }
    if (group) group->SetAllowSwitchOff(false);
}

std::vector<const ItemData*> VendorMenu::ItemsOf(ShopCategory shopCategory) const {
    std::vector<const ItemData*> items;
    switch (shopCategory) {
        case ShopCategory::ALL:
            // The four lists are joined in this order: with 3 furniture and 2 food items, the
            // first food item is the fourth entry. An item that stands in two lists gets two
            // tiles.
            for (const ShopItemsList* list : {_furnitureShopItems, _foodShopItems, _toysShopItems, _petsShopItems}) {
                Append(items, list);
            }
            break;
        case ShopCategory::FURNITURE: Append(items, _furnitureShopItems); break;
        case ShopCategory::FOOD: Append(items, _foodShopItems); break;
        case ShopCategory::TOYS: Append(items, _toysShopItems); break;
        case ShopCategory::PETS: Append(items, _petsShopItems); break;
    }
    return items;
}

void VendorMenu::HandleShopCategory(ShopCategory shopCategory) {
    DestroyTiles();
    engine::GameObject* container = _vendorItemsContainer.Get();
    // The old tiles are already discarded here, so a missing container or prefab leaves no item
    // tiles.
    if (!container || !_vendorItemPrefab) return;
    for (const ItemData* itemData : ItemsOf(shopCategory)) {
        if (!itemData) continue;
        engine::GameObject* object = engine::Instantiate(*_vendorItemPrefab, &container->GetTransform());
        VendorItemUI* tile = object ? object->GetComponent<VendorItemUI>() : nullptr;
        if (!tile) continue;
        tile->SetData(itemData, _shopUIController.Get());
        _vendorItemList.emplace_back(tile);
    }
    // The new tiles share the container with the coming-soon tile, so it has to be moved behind
    // them after each rebuild.
    if (ComingSoonShopItemUI* comingSoon = _comingSoonItem.Get()) comingSoon->GetTransform().SetAsLastSibling();
}

void VendorMenu::DestroyTiles() {
    for (const engine::Ref<VendorItemUI>& ref : _vendorItemList) {
        // Destroys the tile's whole object, not just its component; a reference that no longer
        // resolves is skipped.
        if (VendorItemUI* tile = ref.Get()) engine::Runtime::Get().Destroy(tile->Owner());
    }
    _vendorItemList.clear();
}

// The bound ShowCategory is the variant that takes a number and casts it to ShopCategory. A number
// outside the enum matches no case in ItemsOf and so gives no item tiles.
void VendorMenu::Describe(engine::TypeBuilder<VendorMenu>& t) {
    t.Base<UIScreen>()
        .Field("_shopUIController", &VendorMenu::_shopUIController)
        .Field("_vendorItemPrefab", &VendorMenu::_vendorItemPrefab)
        .Field("_comingSoonShopPrefab", &VendorMenu::_comingSoonShopPrefab)
        .Field("_vendorItemsContainer", &VendorMenu::_vendorItemsContainer)
        .Field("_toggleGroup", &VendorMenu::_toggleGroup)
        .Field("_vendorTabs", &VendorMenu::_vendorTabs)
        .Field("_furnitureShopItems", &VendorMenu::_furnitureShopItems)
        .Field("_foodShopItems", &VendorMenu::_foodShopItems)
        .Field("_toysShopItems", &VendorMenu::_toysShopItems)
        .Field("_petsShopItems", &VendorMenu::_petsShopItems)
        .Method("ShowCategory", &VendorMenu::ShowCategoryNumber)
        .Method("CloseMenu", &VendorMenu::CloseMenu)
        .Method("OnIAPButton", &VendorMenu::OnIAPButton);
}

}  // namespace game
