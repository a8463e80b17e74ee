#pragma once

#include <string>
#include <vector>

namespace app {

class ScriptSteps;

// The names of the axes the game reads ("Horizontal", "Vertical", "Mouse X", "Mouse Y").
const std::vector<std::string>& GameAxes();

// axis NAME VALUE: holds a virtual axis (e.g. "Vertical 0.5", "Mouse X -1") until it is set again.
// tap-object PATH: a tap at the screen point where the main camera sees that object.
void RegisterPlayerSteps(ScriptSteps& steps);

}  // namespace app
