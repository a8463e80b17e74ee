/*
 * Hands the item reference of one tree variable to another within a single update; an empty source
 * is copied too and still counts as Success.
 */
#include "game/pets/behaviour/SetItem.h"

#include "engine/content/TypeBuilder.h"
#include "game/world/items/Item.h"

namespace game {

void SetItem::Describe(engine::TypeBuilder<SetItem>& t) { t.Field("itemValue", &SetItem::_itemValue).Field("storeResult", &SetItem::_storeResult); }

engine::TaskStatus SetItem::OnUpdate() {
    _storeResult.SetValue(_itemValue.Value());
    return engine::TaskStatus::Success;
}

void SetItem::OnReset() { _itemValue.SetValue({});
    _storeResult.SetValue({}); }

}  // namespace game
