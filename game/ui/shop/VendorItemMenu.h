#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/ui/UIScreen.h"
#include "game/world/items/ColorVariation.h"

#include <vector>

namespace engine {
class Template;
}
namespace engine::ui {
class Button;
class Canvas;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

namespace game {

class AudioClipHolder;
class ClipHolderEvent;
class ColorVariationItemUI;
class Item;
class ItemData;
class ItemPreview;
class ShopUIController;

// The vendor's item detail: one definition with its title, description, prices, 3D preview,
// amount and colour choices, bought with coins or diamonds into the inventory. The price in
// force is always the chosen amount times the chosen variant's price; a purchase the player
// cannot pay changes nothing, so neither currency ever goes below 0. The catalogue stays open
// behind it but is not drawn while it shows, so the 3D preview is seen through the screen.
class VendorItemMenu : public UIScreen {
public:
    const game::ItemData* ItemData() const { return _itemData; }
    int CurrentPrimaryPrice() const { return _currentPrimaryPrice; }
    int CurrentSecondaryPrice() const { return _currentSecondaryPrice; }
    int CurrentAmount() const { return _currentAmount; }
    int CurrentColorVariationIndex() const { return _currentColorVariationIndex; }
    const std::vector<engine::Ref<ColorVariationItemUI>>& ColorVariationList() const { return _colorVariationList; }

    void SetVisible(const game::ItemData* itemData, bool isVisible);
    // Coin button interactable exactly while the coins cover the coin price in force.
    void UpdatePrimaryCurrencyButton();
    void SetAmount(int amount);
    void OnColorVariationSelected(int index);
    void BuyItemCoins();
    // Too few diamonds open the diamond store instead.
    void BuyItemDiamonds();
    void CloseMenu();
    void OnIAPButton();

    void OnDisable() override;

    static void Describe(engine::TypeBuilder<VendorItemMenu>& t);

private:
    void Show(const game::ItemData& itemData);
    void MakeColorSwatches(const game::ItemData& itemData);
    void DestroyColorSwatches();
    // Price in force = amount x unit price, then the texts and the coin button.
    void ApplyPrices();
    // Into the inventory: quest progress, sound, then a stack grown or a new item; the item
    // that received the purchase.
    Item* BuyItem();
    Item* CreateItem() const;

    engine::Ref<ShopUIController> _shopUIController;
    engine::Template* _colorVariationItem = nullptr;
    engine::Ref<engine::ui::Text> _primaryCurrencyText;
    engine::Ref<engine::ui::Text> _secondaryCurrencyText;
    engine::Ref<engine::ui::Button> _primaryCurrencyButton;
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Ref<engine::GameObject> _colorsContent;
    engine::Ref<engine::GameObject> _amountContent;
    engine::Ref<engine::ui::Toggle> _firstAmountToggle;
    engine::Ref<engine::ui::ToggleGroup> _colorVariationGroup;
    engine::Ref<ItemPreview> _itemsPreview;
    engine::Ref<engine::ui::Canvas> _catalogueCanvas;
    ClipHolderEvent* _uiOneShotEvent = nullptr;
    AudioClipHolder* _buyItemClipHolder = nullptr;
    const game::ItemData* _itemData = nullptr;
    std::vector<engine::Ref<ColorVariationItemUI>> _colorVariationList;
    std::vector<ColorVariation> _currentPetVariations;
    bool _isPetItem = false;
    int _currentColorVariationIndex = 0;
    int _currentPrimaryPrice = 0;
    int _currentSecondaryPrice = 0;
    int _currentAmount = 1;
    // One item's prices: the definition's own until a colour is chosen, then that variant's.
    int _unitPrimaryPrice = 0;
    int _unitSecondaryPrice = 0;
};

}  // namespace game
