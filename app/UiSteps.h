#pragma once

namespace app {

class ScriptSteps;

// tap X Y, press PATH, screenshot FILE.
void RegisterUiSteps(ScriptSteps& steps);

}  // namespace app
