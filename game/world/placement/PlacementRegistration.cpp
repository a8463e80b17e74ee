/*
 * Makes the placement components known to the engine, each under a string equal to its class name.
 */
#include "game/world/placement/PlacementRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/world/placement/FurniturePlacement.h"
#include "game/world/placement/ItemPlacement.h"
#include "game/world/placement/PlacementController.h"

namespace game {

void RegisterPlacement() {
    engine::RegisterType<FurniturePlacement>("FurniturePlacement");
    engine::RegisterType<ItemPlacement>("ItemPlacement");
    engine::RegisterType<PlacementController>("PlacementController");
}

}  // namespace game
