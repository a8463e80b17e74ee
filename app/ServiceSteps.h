#pragma once

namespace app {

class ScriptSteps;

// ad-answer complete|fail|skip.
void RegisterServiceSteps(ScriptSteps& steps);

}  // namespace app
