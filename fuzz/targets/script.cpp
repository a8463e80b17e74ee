// A script: every line is parsed with the steps the game knows; nothing runs.
#include "app/Application.h"
#include "app/Script.h"
#include "fuzz/FuzzInput.h"

#include <sstream>

namespace {

app::ScriptSteps AllSteps() {
    app::ScriptSteps steps;
    app::Application::RegisterSteps(steps);
    return steps;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const app::ScriptSteps steps = AllSteps();
    std::istringstream text{std::string(fuzz::Text(data, size))};
    std::string error;
    const std::optional<app::Script> script = app::Script::Parse(text, "fuzzed.txt", steps, error);
    // A script either parses or says which line is wrong.
    if (!script && error.rfind("fuzzed.txt:", 0) != 0) __builtin_trap();
    return 0;
}
