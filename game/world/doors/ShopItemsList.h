#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"

#include <vector>

namespace game {

class ItemData;

// One category of the vendor catalogue: its articles in order.
class ShopItemsList : public engine::Asset {
public:
    const std::vector<ItemData*>& ShopItems() const { return _shopItems; }

    static void Describe(engine::TypeBuilder<ShopItemsList>& t) { t.Field("_shopItems", &ShopItemsList::_shopItems); }

private:
    std::vector<ItemData*> _shopItems;
};

}  // namespace game
