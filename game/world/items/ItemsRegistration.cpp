#include "game/world/items/ItemsRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/world/items/Furniture.h"
#include "game/world/items/HouseFurniture.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/ItemDataReferenceHolder.h"
#include "game/world/items/PetItem.h"
#include "game/world/items/PlainItem.h"
#include "game/world/items/Poop.h"

namespace game {

void RegisterItems() {
    engine::RegisterType<Furniture>("Furniture");
    engine::RegisterType<HouseFurniture>("HouseFurniture");
    engine::RegisterType<InventoryController>("InventoryController");
    engine::RegisterType<Item>("Item");
    engine::RegisterType<ItemController>("ItemController");
    engine::RegisterType<ItemData>("ItemData");
    engine::RegisterType<ItemDataReferenceHolder>("ItemDataReferenceHolder");
    engine::RegisterType<PetItem>("PetItem");
    engine::RegisterType<PlainItem>("PlainItem");
    engine::RegisterType<Poop>("Poop");
}

}  // namespace game
