#pragma once

namespace app {

class ScriptSteps;

// frames N, seconds S, clock TIME | clock +N[dhms], dump FILE, quit.
void RegisterCoreSteps(ScriptSteps& steps);

}  // namespace app
