/*
 * Compares an item's availability with a wanted answer, in a single update.
 */
#include "game/pets/behaviour/CanUseItem.h"

#include "engine/content/TypeBuilder.h"
#include "game/world/items/Item.h"

namespace game {

void CanUseItem::Describe(engine::TypeBuilder<CanUseItem>& t) { t.Field("Item", &CanUseItem::_item).Field("RequiredBool", &CanUseItem::_requiredBool); }

engine::TaskStatus CanUseItem::OnUpdate() {
    const Item* item = ValueOf(_item);
    // A missing item fails even when RequiredBool is false; it does not count as an unusable one.
    return item && item->CanUse() == _requiredBool.Value() ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
}

void CanUseItem::OnReset() {
    _item.Clear();
    ResetTo(_requiredBool, false);
}

}  // namespace game
