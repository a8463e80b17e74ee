/*
 * Puts a carried pet into the inventory and picks its texture by colour variation.
 */
#include "game/world/items/PetItem.h"

#include "engine/content/Template.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/ItemData.h"

namespace game {

void PetItem::AddToInventory() {
    if (InventoryController* inventory = Inventory()) inventory->AddPetItem(*this);
}

const std::string& PetItem::GetTexture(int index) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string NONE;
    const game::ItemData* data = ItemData();
    if (!data || data->ColorVariations().empty()) return NONE;
    // With three variations, index 5 or -1 gives variation 0.
    const bool known = index >= 0 && static_cast<size_t>(index) < data->ColorVariations().size();
    return data->GetColorVariation(known ? index : 0).VariationTexture();
}

void PetItem::Describe(engine::TypeBuilder<PetItem>& t) { t.Base<Item>().Field("_petPrefab", &PetItem::_petPrefab); }

}  // namespace game
