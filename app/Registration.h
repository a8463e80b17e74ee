#pragma once

namespace app {

// Registers the engine and every game subsystem, once per program (later calls do nothing).
// A new type goes into its own subsystem's registration function; a new subsystem goes into
// this list, whose order is also the order the services start in.
void RegisterAll();

}  // namespace app
