/*
 * Registers the street animals, residents, house, shop pet and behaviour tasks with the engine
 * under string names, together with one variable type for behaviour trees. It is one flat run of
 * calls without conditions, and what each class exposes is set in its own Describe.
 */
#include "game/npc/NpcRegistration.h"

#include "engine/bt/RegisterVariableType.h"
#include "engine/content/TypeBuilder.h"
#include "game/npc/DogNPC.h"
#include "game/npc/HouseNPC.h"
#include "game/npc/HumanNPC.h"
#include "game/npc/NPCBase.h"
#include "game/npc/PoodleFamilyNPC.h"
#include "game/npc/PoodleHumanNPC.h"
#include "game/npc/PoodleNPC.h"
#include "game/npc/ShopPet.h"
#include "game/npc/StrayPet.h"
#include "game/npc/StrayPetInteraction.h"
#include "game/npc/VendorNPC.h"
#include "game/npc/WildParrot.h"
#include "game/npc/WildParrotInteraction.h"
#include "game/npc/behaviour/NpcAnimatorBool.h"
#include "game/npc/behaviour/NpcFlee.h"
#include "game/npc/behaviour/NpcFollow.h"
#include "game/npc/behaviour/NpcPatrol.h"
#include "game/npc/behaviour/NpcWanderInBox.h"
#include "game/pets/PoopsData.h"
#include "game/world/doors/ShopItem.h"
#include "game/world/doors/ShopUIController.h"
#include "game/world/items/ItemData.h"

namespace game {

void RegisterNpc() {
    // This names a kind of value, a Ref to a StrayPet, rather than a component. StrayPet puts
    // itself into its tree's "StrayPet" variable when the tree's values are set up.
    engine::RegisterVariableType<engine::Ref<StrayPet>>("SharedStrayPet");
    // Each name is a separate literal, so renaming a class does not change the name it is
    // registered under.
    engine::RegisterType<DogNPC>("DogNPC");
    engine::RegisterType<HouseNPC>("HouseNPC");
    // NPCBase is abstract, yet it has fields of its own to describe; HumanNPC and PoodleHumanNPC
    // take them in through Base<NPCBase>().
    engine::RegisterType<NPCBase>("NPCBase");
    engine::RegisterType<HumanNPC>("HumanNPC");
    engine::RegisterType<NpcAnimatorBool>("NpcAnimatorBool");
    engine::RegisterType<NpcFlee>("NpcFlee");
    engine::RegisterType<NpcFollow>("NpcFollow");
    engine::RegisterType<NpcPatrol>("NpcPatrol");
    engine::RegisterType<NpcWanderInBox>("NpcWanderInBox");
    engine::RegisterType<PoodleFamilyNPC>("PoodleFamilyNPC");
    engine::RegisterType<PoodleHumanNPC>("PoodleHumanNPC");
    engine::RegisterType<PoodleNPC>("PoodleNPC");
    engine::RegisterType<ShopPet>("ShopPet");
    engine::RegisterType<StrayPet>("StrayPet");
    engine::RegisterType<StrayPetInteraction>("StrayPetInteraction");
    engine::RegisterType<VendorNPC>("VendorNPC");
    engine::RegisterType<WildParrot>("WildParrot");
    engine::RegisterType<WildParrotInteraction>("WildParrotInteraction");
}

}  // namespace game
