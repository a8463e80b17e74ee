/*
 * Registers the shop's component types with the engine in a single call, each under a string equal
 * to its class name.
 */
#include "game/ui/shop/ShopRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/ui/shop/AmountSelectionUI.h"
#include "game/ui/shop/ColorVariationItemUI.h"
#include "game/ui/shop/ComingSoonShopItemUI.h"
#include "game/ui/shop/IAPItemUI.h"
#include "game/ui/shop/ItemPreview.h"
#include "game/ui/shop/ItemPreviewController.h"
#include "game/ui/shop/ShopArticleDisplay.h"
#include "game/ui/shop/ShopPriceTag.h"
#include "game/ui/shop/VendorItemMenu.h"
#include "game/ui/shop/VendorItemUI.h"
#include "game/ui/shop/VendorMenu.h"
#include "game/ui/shop/VendorTabUI.h"

namespace game {

// A new shop component needs a line here as well as its own Describe. PriceText and PreviewCopy
// have none, being sets of static functions and not components. When a class is renamed, its
// string should change only together with whatever refers to it by that string.
void RegisterShop() {
    engine::RegisterType<AmountSelectionUI>("AmountSelectionUI");
    engine::RegisterType<ColorVariationItemUI>("ColorVariationItemUI");
    engine::RegisterType<ComingSoonShopItemUI>("ComingSoonShopItemUI");
    engine::RegisterType<IAPItemUI>("IAPItemUI");
    engine::RegisterType<ItemPreview>("ItemPreview");
    engine::RegisterType<ItemPreviewController>("ItemPreviewController");
    engine::RegisterType<ShopArticleDisplay>("ShopArticleDisplay");
    engine::RegisterType<ShopPriceTag>("ShopPriceTag");
    engine::RegisterType<VendorItemMenu>("VendorItemMenu");
    engine::RegisterType<VendorItemUI>("VendorItemUI");
    engine::RegisterType<VendorMenu>("VendorMenu");
    engine::RegisterType<VendorTabUI>("VendorTabUI");
}

}  // namespace game
