#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class ItemData;
class ShopSceneManager;
class ShopTutorialRewardMenu;
class VendorItemMenu;
class VendorMenu;

// The shop scene's screens: the vendor catalogue, the item detail over it and the tutorial
// reward. The shop pets fall silent while the catalogue is up.
class ShopUIController : public engine::Component {
public:
    game::VendorMenu* VendorMenu() const;
    game::VendorItemMenu* VendorItemMenu() const;

    void ShowVendorMenu(bool isShow);
    // Opens the catalogue, then the detail of itemData over it (isShow), or closes the detail,
    // leaving the catalogue up.
    void ShowVendorItemMenu(const ItemData* itemData, bool isShow);
    void ShowTutorialRewardMenu();

    static void Describe(engine::TypeBuilder<ShopUIController>& t);

private:
    void CloseVendorItemMenu() { ShowVendorItemMenu(nullptr, false); }

    engine::Ref<game::ShopSceneManager> _shopSceneManager;
    engine::Ref<game::VendorMenu> _vendorMenu;
    engine::Ref<game::VendorItemMenu> _vendorItemMenu;
    engine::Ref<game::ShopTutorialRewardMenu> _shopTutorialRewardMenu;
};

}  // namespace game
