/*
 * Registers the hamster item types under their content names, and the variable types that
 * behaviour trees use to refer to them. The names are plain strings, so renaming a class in C++
 * does not rename its registration.
 */
#include "game/world/items/hamster/HamsterSetRegistration.h"

#include "engine/bt/RegisterVariableType.h"
#include "engine/content/TypeBuilder.h"
#include "game/world/items/hamster/HamsterBall.h"
#include "game/world/items/hamster/HamsterCage.h"
#include "game/world/items/hamster/HamsterCageBottle.h"
#include "game/world/items/hamster/HamsterCageExit.h"
#include "game/world/items/hamster/HamsterCageWheel.h"
#include "game/world/items/hamster/HamsterHoop.h"

namespace game {

void RegisterHamsterSet() {
    engine::RegisterType<HamsterCage>("HamsterCage");
    engine::RegisterType<HamsterCageItem>("HamsterCageItem");
    engine::RegisterType<HamsterCageWheel>("HamsterCageWheel");
    engine::RegisterType<HamsterCageBottle>("HamsterCageBottle");
    engine::RegisterType<HamsterCageExit>("HamsterCageExit");
    engine::RegisterType<HamsterBall>("HamsterBall");
    engine::RegisterType<HamsterHoop>("HamsterHoop");
    // What the hamster's tree is told about its cage.
    engine::RegisterVariableType<engine::Ref<Item>>("SharedItem");
    // Held by the base type, so one variable can refer to a wheel, a bottle or an exit.
    engine::RegisterVariableType<engine::Ref<HamsterCageItem>>("SharedHamsterCageItem");
    // The same enum that HamsterCage::GetItemByType switches on.
    engine::RegisterVariableType<HamsterCageItemType>("SharedHamsterCageItemType");
}

}  // namespace game
