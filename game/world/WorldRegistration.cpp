/*
 * Registers the world's component types with the engine, each under a string name, in one call.
 * The includes give each template call its complete class.
 */
#include "game/world/WorldRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/world/HouseDoor.h"
#include "game/world/NpcController.h"
#include "game/world/Player.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerHand.h"
#include "game/world/PlayerHouse.h"
#include "game/world/PlayerNavigation.h"
#include "game/world/TouchPad.h"
#include "game/world/Water.h"
#include "game/world/WorldPlaces.h"

namespace game {

void RegisterWorld() {
    // Each string repeats its class name. A type renamed in C++ can keep its string, so that
    // whatever refers to it by name still matches.
    engine::RegisterType<HouseDoor>("HouseDoor");
    engine::RegisterType<NpcController>("NpcController");
    engine::RegisterType<Player>("Player");
    engine::RegisterType<PlayerController>("PlayerController");
    engine::RegisterType<PlayerHand>("PlayerHand");
    engine::RegisterType<PlayerHouse>("PlayerHouse");
    engine::RegisterType<PlayerNavigation>("PlayerNavigation");
    engine::RegisterType<TouchPad>("TouchPad");
    engine::RegisterType<Water>("Water");
    engine::RegisterType<WorldPlaces>("WorldPlaces");
}

}  // namespace game
