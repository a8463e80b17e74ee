/*
 * Ties the item classes to the text names they are registered under, one call for each class.
 * World items, controllers and shared definitions all go through the same registration. The
 * function holds no state and sets up no objects. How a class's fields are bound is left to the
 * class itself, as in the static Describe of ItemData or Poop.
 */
#include "game/world/items/ItemsRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/world/items/Furniture.h"
#include "game/world/items/FurniturePlayerTrigger.h"
#include "game/world/items/HouseFurniture.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/ItemDataReferenceHolder.h"
#include "game/world/items/PetItem.h"
#include "game/world/items/PlainItem.h"
#include "game/world/items/PetFurniture.h"
#include "game/world/items/Poop.h"
#include "game/world/items/ThrowableItem.h"
#include "game/world/items/feeding/CatClimber.h"
#include "game/world/items/feeding/DogBed.h"
#include "game/world/items/feeding/FoodBag.h"
#include "game/world/items/feeding/FoodBowl.h"
#include "game/world/items/leash/Leash.h"
#include "game/world/items/poop/CatLitter.h"
#include "game/world/items/poop/CoinsEffect.h"
#include "game/world/items/poop/LitterBag.h"
#include "game/world/items/poop/TrashCan.h"
#include "game/world/items/toys/CatYarnBall.h"
#include "game/world/items/toys/DogChewToy.h"
#include "game/world/items/toys/DogStick.h"
#include "game/world/items/toys/DogTreat.h"
#include "game/world/items/toys/LaserPointer.h"
#include "game/world/items/toys/LaserPointerTarget.h"

namespace game {

// The name is a separate string literal that the compiler does not compare with the class, so
// renaming a class leaves its registered name unchanged. A new item class needs its own line here
// and its header included above.
void RegisterItems() {
    engine::RegisterType<Furniture>("Furniture");
    engine::RegisterType<HouseFurniture>("HouseFurniture");
    engine::RegisterType<InventoryController>("InventoryController");
    engine::RegisterType<Item>("Item");
    // This one is a component, while ItemData and ItemDataReferenceHolder below are assets; the
    // call has the same form for both.
    engine::RegisterType<ItemController>("ItemController");
    engine::RegisterType<ItemData>("ItemData");
    engine::RegisterType<ItemDataReferenceHolder>("ItemDataReferenceHolder");
    // PetItem, PlainItem and Poop each extend Item directly but differ in AddItem: the first joins
    // no world table, the second the player items, the third the poops.
    engine::RegisterType<PetItem>("PetItem");
    engine::RegisterType<PlainItem>("PlainItem");
    engine::RegisterType<Poop>("Poop");
    // Its Describe names Furniture as the base.
    engine::RegisterType<PetFurniture>("PetFurniture");
    engine::RegisterType<FoodBowl>("FoodBowl");
    engine::RegisterType<FoodBag>("FoodBag");
    engine::RegisterType<DogBed>("DogBed");
    engine::RegisterType<CatClimber>("CatClimber");
    engine::RegisterType<ThrowableItem>("ThrowableItem");
    engine::RegisterType<DogStick>("DogStick");
    engine::RegisterType<DogTreat>("DogTreat");
    engine::RegisterType<CatYarnBall>("CatYarnBall");
    engine::RegisterType<DogChewToy>("DogChewToy");
    engine::RegisterType<LaserPointer>("LaserPointer");
    engine::RegisterType<LaserPointerTarget>("LaserPointerTarget");
    engine::RegisterType<Leash>("Leash");
    engine::RegisterType<TrashCan>("TrashCan");
    engine::RegisterType<CatLitter>("CatLitter");
    engine::RegisterType<LitterBag>("LitterBag");
    engine::RegisterType<CoinsEffect>("CoinsEffect");
    engine::RegisterType<FurniturePlayerTrigger>("FurniturePlayerTrigger");
}

}  // namespace game
