/*
 * Switches the shop's screens and keeps the pets' volume opposite to the catalogue's visibility.
 * The item detail goes through ShowVendorMenu, so the two stay consistent. Each reference is
 * checked separately, and a missing one skips only its own step.
 */
#include "game/world/doors/ShopUIController.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "game/core/ShopSceneManager.h"
#include "game/ui/ShopTutorialRewardMenu.h"
#include "game/ui/shop/VendorItemMenu.h"
#include "game/ui/shop/VendorMenu.h"

namespace game {

// The game:: prefix is needed because inside the class the plain name means this method, not the
// type.
game::VendorMenu* ShopUIController::VendorMenu() const { return _vendorMenu.Get(); }
game::VendorItemMenu* ShopUIController::VendorItemMenu() const { return _vendorItemMenu.Get(); }

void ShopUIController::ShowVendorMenu(bool isShow) {
    if (game::ShopSceneManager* shop = _shopSceneManager.Get()) {
        if (isShow) {
            shop->DisablePetVolume();
        } else {
            shop->EnablePetVolume();
        }
    }
    if (game::VendorMenu* menu = _vendorMenu.Get()) menu->SetVisible(isShow);
}

void ShopUIController::ShowVendorItemMenu(const ItemData* itemData, bool isShow) {
    // Passes true even when the detail is being closed, so closing it also shows the catalogue and
    // mutes the pets again.
    ShowVendorMenu(true);
    if (game::VendorItemMenu* detail = _vendorItemMenu.Get()) detail->SetVisible(itemData, isShow);
}

void ShopUIController::ShowTutorialRewardMenu() {
    if (ShopTutorialRewardMenu* reward = _shopTutorialRewardMenu.Get()) reward->Show();
}

// The methods bound here can be called by name; CloseVendorItemMenu wraps the two-argument call in
// one without arguments.
void ShopUIController::Describe(engine::TypeBuilder<ShopUIController>& t) {
    t.Field("_shopSceneManager", &ShopUIController::_shopSceneManager)
        .Field("_vendorMenu", &ShopUIController::_vendorMenu)
        .Field("_vendorItemMenu", &ShopUIController::_vendorItemMenu)
        .Field("_shopTutorialRewardMenu", &ShopUIController::_shopTutorialRewardMenu)
        .Method("ShowVendorMenu", &ShopUIController::ShowVendorMenu)
        .Method("CloseVendorItemMenu", &ShopUIController::CloseVendorItemMenu)
        .Method("ShowTutorialRewardMenu", &ShopUIController::ShowTutorialRewardMenu);
}

}  // namespace game
