#pragma once

namespace app {

class ScriptSteps;

// invoke OBJECT-PATH COMPONENT METHOD [ARGS]: calls a component's bindable method as content
// wiring would, with constant arguments (true/false, numbers, text, an object path or an asset path).
void RegisterGameSteps(ScriptSteps& steps);

}  // namespace app
