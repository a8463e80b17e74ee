/*
 * Shows a store product's price and starts its purchase through the menu, with the product id used
 * for both.
 */
#include "game/ui/shop/IAPItemUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/IAPMenu.h"
#include "platform/Platform.h"

namespace game {

void IAPItemUI::MakePurchase() {
    if (IAPMenu* menu = _iapMenu.Get()) menu->MakePurchase(_productID);
}

// The price is read anew at each enabling. An empty one means there is no price to show: the
// button is disabled and the translated loading text stands in, so nothing can be bought through
// it without a visible price.
void IAPItemUI::OnEnable() {
    platform::Platform& services = engine::Runtime::Get().Platform();
    const std::string price = services.Store().LocalisedPrice(_productID);
    if (engine::ui::Button* button = _purchaseButton.Get()) button->SetInteractable(!price.empty());
    if (engine::ui::Text* text = _priceText.Get()) {
        text->SetText(price.empty() ? services.Terms().Translate(LOADING_TERM) : price);
    }
}

void IAPItemUI::Describe(engine::TypeBuilder<IAPItemUI>& t) {
    t.Field("_productID", &IAPItemUI::_productID)
        .Field("_iapMenu", &IAPItemUI::_iapMenu)
        .Field("_priceText", &IAPItemUI::_priceText)
        .Field("_purchaseButton", &IAPItemUI::_purchaseButton)
        .Method("MakePurchase", &IAPItemUI::MakePurchase);
}

}  // namespace game
