#pragma once

namespace app {

// A new type goes into its module's or subsystem's registration function (engine/physics/PhysicsRegistration.cpp, game/world/items/ItemsRegistration.cpp...).

// Registers the engine and every game subsystem, once per program (later calls do nothing); the
// list's order is the order the services start in.
void RegisterAll();

}  // namespace app
