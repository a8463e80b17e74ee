#pragma once

#include "platform/core/Status.h"

#include <string>
#include <vector>

namespace platform {

// Starts programs directly (fork and exec with an argument array), never through a shell, so no
// argument is ever parsed as a command.
class ProcessLauncher {
public:
    // Starts argv[0] (searched on PATH when it has no '/') with the given arguments and does not
    // wait for it to finish; fails when it cannot be found or started.
    static Status LaunchDetached(const std::vector<std::string>& argv);
};

}  // namespace platform
