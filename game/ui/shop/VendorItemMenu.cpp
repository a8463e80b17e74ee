/*
 * Runs the detail screen of one shop item, from showing it to paying for it. Show resets the
 * colour, amount and unit prices; choosing a colour or an amount changes these and goes through
 * ApplyPrices, which works out the totals and the coin button's state. The two buying methods
 * check the balance against those totals, get the item from BuyItem and only then take the
 * payment. BuyItem and CreateItem read the same chosen colour and amount, so the fields must stay
 * in step with what the screen shows.
 */
#include "game/ui/shop/VendorItemMenu.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/GameManager.h"
#include "game/core/events/ClipHolderEvent.h"
#include "game/progression/QuestManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/UIController.h"
#include "game/ui/shop/ColorVariationItemUI.h"
#include "game/ui/shop/ItemPreview.h"
#include "game/ui/shop/PreviewCopy.h"
#include "game/ui/shop/PriceText.h"
#include "game/world/Player.h"
#include "game/world/doors/ShopUIController.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/feeding/FoodBag.h"
#include "game/world/items/toys/DogTreat.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

InventoryController* Inventory() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->InventoryController() : nullptr;
}

// The lifetime coins spent on food and on treats, which only coin purchases feed.
void CountCoinsSpentOn(const Item& bought, int coins, Player& player) {
    // Items of other kinds add to neither total.
    if (dynamic_cast<const FoodBag*>(&bought)) {
        player.AddCoinsSpendFood(coins);
    } else if (dynamic_cast<const DogTreat*>(&bought)) {
        player.AddCoinsSpendTreats(coins);
    }
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* label = text.Get()) label->SetText(value);
}

// A price below 0 reads as free and charges nothing; a product too large for an int is refused
// by the purchase check rather than wrapping around.
int Charge(int amount, int unitPrice) {
    // Widened before multiplying: 50000 pieces at 50000 make 2500000000, which an int can't hold,
    // so the result is capped at the int maximum, 2147483647.
    const long long total = static_cast<long long>(std::max(amount, 0)) * std::max(unitPrice, 0);
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

}  // namespace

void VendorItemMenu::SetVisible(const game::ItemData* itemData, bool isVisible) {
    // A request to show without a definition falls through and hides the screen.
    if (isVisible && itemData) return Show(*itemData);
    // Closing passes null, after which both buying methods return at once.
    _itemData = itemData;
    if (ItemPreview* preview = _itemsPreview.Get()) preview->Owner().SetActive(false);
    if (engine::ui::Canvas* catalogue = _catalogueCanvas.Get()) catalogue->SetEnabled(true);
    SetScreenVisible(false);
}

void VendorItemMenu::Show(const game::ItemData& itemData) {
    _itemData = &itemData;
    // Activated well before ShowItemPreview below, since the preview destroys its model whenever
    // it is disabled.
    if (ItemPreview* preview = _itemsPreview.Get()) preview->Owner().SetActive(true);
    if (engine::ui::Canvas* catalogue = _catalogueCanvas.Get()) catalogue->SetEnabled(false);
    SetScreenVisible(true);
    // Swatches of the previous item would otherwise stay in the group beside the new ones.
    DestroyColorSwatches();
    _currentColorVariationIndex = 0;
    // The amount and both unit prices have to be set before ApplyPrices multiplies them.
    _currentAmount = 1;
    _unitPrimaryPrice = itemData.Price();
    _unitSecondaryPrice = itemData.SecondaryPrice();
    SetText(_titleText, itemData.Title());
    SetText(_descriptionText, itemData.Description());
    ApplyPrices();
    if (engine::GameObject* amounts = _amountContent.Get()) amounts->SetActive(itemData.IsAmountSelection());
    // Switched on with its notice: an amount choice that was off selects its amount.
    if (engine::ui::Toggle* first = _firstAmountToggle.Get()) first->SetIsOn(true);
    UpdatePrimaryCurrencyButton();
    if (ItemPreview* preview = _itemsPreview.Get()) preview->ShowItemPreview(&itemData);
    // Remembered for CreateItem, which stores the colour of a pet item differently.
    _isPetItem = PreviewCopy::PetItemOf(itemData) != nullptr;
    // A single colour leaves nothing to choose, so the index stays 0 and no swatches are made.
    const bool hasColours = itemData.ColorVariations().size() > 1;
    if (engine::GameObject* colours = _colorsContent.Get()) colours->SetActive(hasColours);
    if (hasColours) MakeColorSwatches(itemData);
}

void VendorItemMenu::MakeColorSwatches(const game::ItemData& itemData) {
    // A copy of the list, against which OnColorVariationSelected later checks its index.
    _currentPetVariations = itemData.ColorVariations();
    engine::ui::ToggleGroup* group = _colorVariationGroup.Get();
    if (!group || !_colorVariationItem) return;
    for (size_t i = 0; i < _currentPetVariations.size(); ++i) {
        engine::GameObject* object = engine::Instantiate(*_colorVariationItem, &group->GetTransform());
        ColorVariationItemUI* swatch = object ? object->GetComponent<ColorVariationItemUI>() : nullptr;
        if (!swatch) continue;
        if (engine::ui::Toggle* toggle = swatch->Toggle()) toggle->SetGroup(group);
        // The swatch gets its place in the variations, not in the swatch list; the two differ once
        // a swatch couldn't be made.
        swatch->SetData(static_cast<int>(i), _currentPetVariations[i].VariationColor(), this);
        _colorVariationList.emplace_back(swatch);
    }
    _currentColorVariationIndex = 0;
    if (!_colorVariationList.empty()) {
        if (ColorVariationItemUI* first = _colorVariationList.front().Get(); first && first->Toggle()) {
            // Set without notice, so opening the screen counts as no selection, and the prices
            // from Show stand until a colour is picked.
            first->Toggle()->SetIsOnWithoutNotify(true);
        }
    }
}

void VendorItemMenu::DestroyColorSwatches() {
    for (const engine::Ref<ColorVariationItemUI>& ref : _colorVariationList) {
        // A swatch that is already gone gives null here and is skipped.
        if (ColorVariationItemUI* swatch = ref.Get()) engine::Runtime::Get().Destroy(swatch->Owner());
    }
    _colorVariationList.clear();
    _currentPetVariations.clear();
}

void VendorItemMenu::OnDisable() { DestroyColorSwatches(); }

void VendorItemMenu::UpdatePrimaryCurrencyButton() {
    const Player* player = Player::Instance();
    if (engine::ui::Button* button = _primaryCurrencyButton.Get()) {
        // A balance equal to the price is enough. Without a player the button is off.
        button->SetInteractable(player && player->PrimaryCurrency() >= _currentPrimaryPrice);
    }
}

// Three pieces at a unit price of 20 show and cost 60. The button comes last because it compares
// the balance with the new total.
void VendorItemMenu::ApplyPrices() {
    _currentPrimaryPrice = Charge(_currentAmount, _unitPrimaryPrice);
    _currentSecondaryPrice = Charge(_currentAmount, _unitSecondaryPrice);
    SetText(_primaryCurrencyText, PriceText::Format(_currentPrimaryPrice));
    SetText(_secondaryCurrencyText, PriceText::Format(_currentSecondaryPrice));
    UpdatePrimaryCurrencyButton();
}

void VendorItemMenu::SetAmount(int amount) {
    // Amounts below 1 count as 1, so a total can't drop to zero through the amount.
    _currentAmount = std::max(amount, 1);
    ApplyPrices();
}

void VendorItemMenu::OnColorVariationSelected(int index) {
    // Also rejects a late call after the swatches were destroyed, as the list is then empty.
    if (index < 0 || static_cast<size_t>(index) >= _currentPetVariations.size()) return;
    _currentColorVariationIndex = index;
    const ColorVariation& variant = _currentPetVariations[static_cast<size_t>(index)];
    // Only the unit prices change; ApplyPrices multiplies them by the amount already chosen.
    _unitPrimaryPrice = variant.PrimaryPrice();
    _unitSecondaryPrice = variant.SecondaryPrice();
    ApplyPrices();
    ItemPreview* preview = _itemsPreview.Get();
    if (!preview) return;
    preview->UpdateColorVariationTexture(variant.VariationTexture());
    preview->UpdateColorVariation(variant.VariationColor());
}

void VendorItemMenu::BuyItemCoins() {
    Player* player = Player::Instance();
    if (!_itemData || !player) return;
    // The coins are checked again here: the button may show a state older than the last purchase.
    const int price = _currentPrimaryPrice;
    if (player->PrimaryCurrency() < price) return UpdatePrimaryCurrencyButton();
    Item* bought = BuyItem();
    // No item, no payment: the coins are taken only after BuyItem has returned one.
    if (!bought) return;
    player->UpdatePrimaryCurrency(-price);
    CountCoinsSpentOn(*bought, price, *player);
    // The balance reported is the one left after paying.
    AnalyticsEvents::BuyItemCoins(_itemData->ItemGuid(), _itemData->TitleNonLocalized(), player->PrimaryCurrency());
    UpdatePrimaryCurrencyButton();
}

void VendorItemMenu::BuyItemDiamonds() {
    Player* player = Player::Instance();
    if (!_itemData || !player) return;
    const int price = _currentSecondaryPrice;
    // Too few diamonds open the diamond store instead of refusing, so this path needs no disabled
    // button.
    if (player->SecondaryCurrency() < price) return OnIAPButton();
    // As with coins, a failed creation leaves the balance untouched.
    if (!BuyItem()) return;
    player->SetSecondaryCurrency(player->SecondaryCurrency() - price);
    AnalyticsEvents::BuyItemDiamonds(_itemData->ItemGuid(), _itemData->TitleNonLocalized(), player->SecondaryCurrency());
    UpdatePrimaryCurrencyButton();
}

// Both callers have checked that _itemData isn't null; this method uses it without asking again.
// The result may be an item the player already had, so callers should rely on its kind and not on
// its amount.
Item* VendorItemMenu::BuyItem() {
    const GameManager* hub = GameManager::Instance();
    if (QuestManager* quests = hub ? hub->QuestManager() : nullptr) quests->OnItemBought(_itemData);
    if (_uiOneShotEvent) _uiOneShotEvent->Raise(_buyItemClipHolder);
    InventoryController* inventory = Inventory();
    if (_itemData->IsStackable() && inventory) {
        // Stacks are kept apart by colour, so the search uses the chosen index as well as the
        // definition.
        const InventoryItemData* stack = inventory->FindInventoryItemDataColorVariation(*_itemData, _currentColorVariationIndex);
        Item* first = stack ? stack->FirstItem() : nullptr;
        // A stack with room takes the purchase: 3 pieces plus an amount of 2 make 5. A full or
        // missing stack leads to a new item below.
        if (first && first->CurrentAmount() < first->MaxAmount()) {
            first->SetCurrentAmount(first->CurrentAmount() + _currentAmount);
            return first;
        }
    }
    Item* item = CreateItem();
    if (item) item->AddToInventory();
    return item;
}

Item* VendorItemMenu::CreateItem() const {
    if (!_itemData->ItemPrefab()) return nullptr;
    engine::GameObject* object = engine::Instantiate(*_itemData->ItemPrefab(), {}, engine::Quaternion::Identity());
    Item* item = object ? object->GetComponent<Item>() : nullptr;
    if (!item) {
        // An object made from a template without an item component would otherwise be left
        // standing in the world.
        if (object) engine::Runtime::Get().Destroy(*object);
        return nullptr;
    }
    // Returns before the lines below, which would overwrite the colour held in the amount.
    if (_isPetItem) {
        // A pet item carries the colour it was bought in as its amount.
        item->SetCurrentAmount(_currentColorVariationIndex);
        return item;
    }
    // Items sold without an amount choice keep the amount their template gives them.
    if (item->ItemData() && item->ItemData()->IsAmountSelection()) item->SetCurrentAmount(_currentAmount);
    item->SetColorVariation(_currentColorVariationIndex);
    return item;
}

void VendorItemMenu::CloseMenu() {
    // Goes through the shop controller when there is one, and hides just this screen when there
    // isn't.
    if (ShopUIController* shop = _shopUIController.Get()) {
        shop->ShowVendorItemMenu(nullptr, false);
    } else {
        SetVisible(nullptr, false);
    }
}

void VendorItemMenu::OnIAPButton() {
    if (UIController* ui = UIController::Instance()) ui->ShowIAPMenu(true, false);
}

// The methods listed by name are those that act on a choice or a button. BuyItem and CreateItem
// are left out: they hand over an item without charging, which their paying callers do.
void VendorItemMenu::Describe(engine::TypeBuilder<VendorItemMenu>& t) {
    t.Base<UIScreen>()
        .Field("_shopUIController", &VendorItemMenu::_shopUIController)
        .Field("_colorVariationItem", &VendorItemMenu::_colorVariationItem)
        .Field("_primaryCurrencyText", &VendorItemMenu::_primaryCurrencyText)
        .Field("_secondaryCurrencyText", &VendorItemMenu::_secondaryCurrencyText)
        .Field("_primaryCurrencyButton", &VendorItemMenu::_primaryCurrencyButton)
        .Field("_titleText", &VendorItemMenu::_titleText)
        .Field("_descriptionText", &VendorItemMenu::_descriptionText)
        .Field("_colorsContent", &VendorItemMenu::_colorsContent)
        .Field("_amountContent", &VendorItemMenu::_amountContent)
        .Field("_firstAmountToggle", &VendorItemMenu::_firstAmountToggle)
        .Field("_colorVariationGroup", &VendorItemMenu::_colorVariationGroup)
        .Field("_itemsPreview", &VendorItemMenu::_itemsPreview)
        .Field("_catalogueCanvas", &VendorItemMenu::_catalogueCanvas)
        .Field("_uiOneShotEvent", &VendorItemMenu::_uiOneShotEvent)
        .Field("_buyItemClipHolder", &VendorItemMenu::_buyItemClipHolder)
        .Method("UpdatePrimaryCurrencyButton", &VendorItemMenu::UpdatePrimaryCurrencyButton)
        .Method("SetAmount", &VendorItemMenu::SetAmount)
        .Method("OnColorVariationSelected", &VendorItemMenu::OnColorVariationSelected)
        .Method("BuyItemCoins", &VendorItemMenu::BuyItemCoins)
        .Method("BuyItemDiamonds", &VendorItemMenu::BuyItemDiamonds)
        .Method("CloseMenu", &VendorItemMenu::CloseMenu)
        .Method("OnIAPButton", &VendorItemMenu::OnIAPButton);
}

}  // namespace game
