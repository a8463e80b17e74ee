#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/ui/shop/ShopCategory.h"

namespace game {

class AudioClipHolder;
class ClipHolderEvent;
class VendorMenu;

// A catalogue tab: turned on, it clicks and builds its category.
class VendorTabUI : public engine::Component {
public:
    void OnToggleStateChanged(bool isOn);

    static void Describe(engine::TypeBuilder<VendorTabUI>& t);

private:
    ShopCategory _shopCategory = ShopCategory::ALL;
    engine::Ref<VendorMenu> _vendorMenu;
    AudioClipHolder* _clickClipHolder = nullptr;
    ClipHolderEvent* _audioEvent = nullptr;
};

}  // namespace game
