#pragma once

#include "game/core/ItemDataSave.h"

namespace engine {
class Transform;
}

namespace game {

class Item;
class ItemData;
class ItemDataReferenceHolder;

// The definition a saved item record names. A record whose definition is unknown (or has no
// template) is dropped: logged with its GUID, and the save file is kept aside before it is next
// written, so the item is never lost without a copy of the file that still holds it.
const ItemData* SavedItemDefinition(const ItemDataReferenceHolder* definitions, const ItemDataSave& record);

// The item of a record re-created from its definition's template at the saved pose under
// `parent` (none: the scene's root), with its amount, time and colour variation restored; null
// (dropped as above) when the template holds no item.
Item* RecreateSavedItem(const ItemData& definition, const ItemDataSave& record, engine::Transform* parent);

}  // namespace game
