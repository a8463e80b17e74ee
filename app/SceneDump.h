#pragma once

#include <string>

namespace app {

class Application;

// The loaded scenes and their object trees (names, active flags, component types), the frame
// and the wall clock, as JSON text.
std::string DumpGame(Application& app);

}  // namespace app
