/*
 * Turns a saved item record back into a live item in two steps: the first finds a definition that
 * has a template, the second instantiates that template and restores the record's state. Both
 * report failure as null after going through the same drop routine, so a caller has only to skip
 * the record. The second step dereferences the template unchecked and therefore relies on the
 * first having accepted the definition.
 */
#include "game/world/items/SavedItems.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/ItemDataReferenceHolder.h"
#include "platform/Platform.h"
#include "platform/log/Log.h"

#include <string>

namespace game {
namespace {

constexpr const char* DROPPED_TAG = "dropped-records";

// Asks for the save file to be kept aside as well as logging, because the next write would
// otherwise replace the only file still holding this record.
void Drop(const ItemDataSave& record, const std::string& why) {
    platform::Log::Warning("A saved item record of \"" + record.ItemGuid + "\" is dropped: " + why);
    engine::Runtime::Get().Platform().Saves().KeepAsideBeforeNextWrite(DROPPED_TAG);
}

}  // namespace

const ItemData* SavedItemDefinition(const ItemDataReferenceHolder* definitions, const ItemDataSave& record) {
    const ItemData* definition = definitions ? definitions->GetItemDataReference(record.ItemGuid) : nullptr;
    if (!definition) {
        Drop(record, "no item definition has that GUID");
        return nullptr;
    }
    if (!definition->ItemPrefab()) {
        Drop(record, "its definition " + definition->Path() + " has no template");
        return nullptr;
    }
    return definition;
}

Item* RecreateSavedItem(const ItemData& definition, const ItemDataSave& record, engine::Transform* parent) {
    engine::GameObject* object = engine::Instantiate(*definition.ItemPrefab(), record.TransformSave.Position,
                                                     record.TransformSave.Rotation, parent);
    Item* item = object ? object->GetComponent<Item>() : nullptr;
    if (!item) {
        Drop(record, "the template of " + definition.Path() + " has no item");
        // The template was already instantiated when the missing item is noticed, so the object is
        // destroyed rather than left in the scene without an item.
        if (object) engine::Runtime::Get().Destroy(*object);
        return nullptr;
    }
    item->SetCurrentAmount(record.CurrentAmount);
    item->SetCurrentTime(record.CurrentTime);
    item->SetColorVariation(record.ColorVariation);
    return item;
}

}  // namespace game
