/*
 * Makes the swimming components known to the engine, each under a string equal to its class name.
 */
#include "game/world/water/WaterRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/world/water/BeachPetInteraction.h"
#include "game/world/water/WaterAgentMovement.h"

namespace game {

void RegisterWaterMovement() {
    engine::RegisterType<WaterAgentMovement>("WaterAgentMovement");
    engine::RegisterType<BeachPetInteraction>("BeachPetInteraction");
}

}  // namespace game
