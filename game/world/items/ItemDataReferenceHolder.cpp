/*
 * Finds a definition by its GUID through two parallel lists, where the position found in one is
 * the index into the other. Validate checks that pairing entry by entry, and the lookup relies on
 * it.
 */
#include "game/world/items/ItemDataReferenceHolder.h"

#include "engine/content/LoadContext.h"
#include "game/world/items/ItemData.h"

#include <algorithm>

namespace game {

ItemData* ItemDataReferenceHolder::GetItemDataReference(const std::string& guid) const {
    const auto found = std::find(_guidList.begin(), _guidList.end(), guid);
    if (found == _guidList.end()) return nullptr;
    return _itemDataList[static_cast<size_t>(found - _guidList.begin())];
}

void ItemDataReferenceHolder::Validate(engine::LoadContext& ctx) {
    ctx.SetField("_guidList");
    // Lengths are compared before the loop, which runs over the definitions and reads _guidList at
    // the same index.
    if (_guidList.size() != _itemDataList.size()) {
        ctx.Fail("lists " + std::to_string(_guidList.size()) + " GUIDs for " + std::to_string(_itemDataList.size()) +
                 " definitions");
    }
    for (size_t i = 0; i < _itemDataList.size(); ++i) {
        const ItemData* itemData = _itemDataList[i];
        // The next check dereferences the entry, so this relies on Fail not returning.
        if (!itemData) ctx.Fail("entry " + std::to_string(i) + " of \"_itemDataList\" is empty");
        if (itemData->ItemGuid() != _guidList[i]) {
            ctx.Fail("entry " + std::to_string(i) + " is " + _guidList[i] + " but " + itemData->Path() + " has " +
                     itemData->ItemGuid());
        }
    }
    ctx.SetField("");
}

}  // namespace game
