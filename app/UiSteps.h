#pragma once

namespace app {

class ScriptSteps;

// tap X Y, press PATH, screenshot FILE, monkey N SEED.
void RegisterUiSteps(ScriptSteps& steps);

}  // namespace app
