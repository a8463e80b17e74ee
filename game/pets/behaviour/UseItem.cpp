/*
 * Resolves the shared item and pet on each tick and makes one call on the item, so the task never
 * stays Running: a missing item or pet gives Failure, and otherwise Success follows whatever the
 * call did.
 */
#include "game/pets/behaviour/UseItem.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"
#include "game/world/items/Item.h"

namespace game {

void UseItem::Describe(engine::TypeBuilder<UseItem>& t) { t.Field("sharedItem", &UseItem::_sharedItem).Field("sharedPet", &UseItem::_sharedPet).Field("isUse", &UseItem::_isUse); }

engine::TaskStatus UseItem::OnUpdate() {
    Item* item = ValueOf(_sharedItem);
    Pet* pet = ValueOf(_sharedPet);
    if (!item || !pet) return engine::TaskStatus::Failure;
    if (_isUse.Value()) {
        item->Use(*pet);
    } else {
        item->CancelUse(*pet);
    }
    return engine::TaskStatus::Success;
}

void UseItem::OnReset() { _sharedItem.Clear();
    _sharedPet.Clear(); }

}  // namespace game
