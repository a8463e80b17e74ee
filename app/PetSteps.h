#pragma once

namespace app {

class ScriptSteps;

// adopt SLOT TEMPLATE NAME [COLOUR]: a pet adopted into a slot as the pet-collection room does it;
// complete-tutorial: marks the tutorial done, which lets the owned pets' trees run;
// trick SLOT TRICK: the pet in the slot performs a trick (its guid or definition path) as its
// menu button would, failing when the button would be disabled.
void RegisterPetSteps(ScriptSteps& steps);

}  // namespace app
