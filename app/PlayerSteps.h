#pragma once

namespace app {

class ScriptSteps;

// axis NAME VALUE: holds a virtual axis (e.g. "Vertical 0.5", "Mouse X -1") until it is set again.
// tap-object PATH: a tap at the screen point where the main camera sees that object.
void RegisterPlayerSteps(ScriptSteps& steps);

}  // namespace app
