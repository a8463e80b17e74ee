/*
 * Parses the command line and runs the application: help exits with 0, a bad command line with 2,
 * and otherwise Run's result is the exit code.
 */
#include "app/Application.h"
#include "app/CommandLine.h"

#include <iostream>

int main(int argc, char** argv) {
    const app::ParsedCommandLine parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::cout << app::Usage();
        return 0;
    }
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << '\n' << app::Usage();
        return 2;
    }
    app::Application application(parsed.options);
    return application.Run();
}
