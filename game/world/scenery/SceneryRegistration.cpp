/*
 * Makes the scenery components and the area marker known to the engine, each under a string equal
 * to its class name.
 */
#include "game/world/scenery/SceneryRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/world/scenery/GlassStreaksOffset.h"
#include "game/world/scenery/ItemRotation.h"
#include "game/world/scenery/LookAtPlayer.h"
#include "game/world/scenery/WorldArea.h"

namespace game {

void RegisterScenery() {
    engine::RegisterType<GlassStreaksOffset>("GlassStreaksOffset");
    engine::RegisterType<ItemRotation>("ItemRotation");
    engine::RegisterType<LookAtPlayer>("LookAtPlayer");
    engine::RegisterType<WorldArea>("WorldArea");
}

}  // namespace game
