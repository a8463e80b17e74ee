#pragma once

namespace app {

class ScriptSteps;

// adopt SLOT TEMPLATE NAME [COLOUR]: a pet adopted into a slot as the pet-collection room does it;
// complete-tutorial: marks the tutorial done, which lets the owned pets' trees run.
void RegisterPetSteps(ScriptSteps& steps);

}  // namespace app
