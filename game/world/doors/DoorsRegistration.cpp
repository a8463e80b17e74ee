/*
 * Registers the types of the doors, the shop and the leash with the engine, each under its class
 * name, in one call.
 */
#include "game/world/doors/DoorsRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/npc/StrayPet.h"  // LeashItem describes a field of it
#include "game/world/doors/AgilityTrackDoor.h"
#include "game/world/doors/AnimalShelterNPC.h"
#include "game/world/doors/DoorCheckpoint.h"
#include "game/world/doors/LeashItem.h"
#include "game/world/doors/ShopDoor.h"
#include "game/world/doors/ShopItem.h"
#include "game/world/doors/ShopItemsList.h"
#include "game/world/doors/ShopUIController.h"
#include "game/world/items/ItemData.h"  // ShopItem describes a field of it

namespace game {

void RegisterDoors() {
    // The calls run alphabetically, not base first: AnimalShelterNPC comes before DoorCheckpoint,
    // which it names as its base in Describe. A new type needs its own line here and its header
    // above, since the template needs the complete class.
    engine::RegisterType<AgilityTrackDoor>("AgilityTrackDoor");
    engine::RegisterType<AnimalShelterNPC>("AnimalShelterNPC");
    engine::RegisterType<DoorCheckpoint>("DoorCheckpoint");
    engine::RegisterType<LeashItem>("LeashItem");
    engine::RegisterType<ShopDoor>("ShopDoor");
    engine::RegisterType<ShopItem>("ShopItem");
    engine::RegisterType<ShopItemsList>("ShopItemsList");
    engine::RegisterType<ShopUIController>("ShopUIController");
}

}  // namespace game
