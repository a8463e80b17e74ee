#pragma once

#include "engine/object/Component.h"
#include "game/ui/ShopTutorialRewardMenu.h"

namespace game {

class ItemData;

// The shop scene's screens. For now it shows nothing; the vendor catalogue and the item detail
// come with the shop's own screens.
class ShopUIController : public engine::Component {
public:
    // Opens the catalogue with the detail of itemData over it (isShow), or closes the detail.
    void ShowVendorItemMenu(ItemData*, bool) {}
    // The vendor at the tutorial's reward step: the reward menu instead of the catalogue.
    void ShowTutorialRewardMenu() { if (ShopTutorialRewardMenu* menu = ShopTutorialRewardMenu::Current()) menu->Show(); }
};

}  // namespace game
