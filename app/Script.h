#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

class Application;

// What running one script step asks of the frame loop.
struct StepOutcome {
    int frames = 0;     // frames to run before the next step
    bool quit = false;  // end the run cleanly
    std::string error;  // stop the run: this step failed
    std::function<void(Application&)> beforeEachFrame;  // runs before each of those frames
};

using StepRun = std::function<StepOutcome(Application&)>;
// Turns a step's arguments into the work to run, or sets error and returns nothing.
using StepParse = std::function<StepRun(const std::vector<std::string>& args, std::string& error)>;

// The steps a script may use, by name. Each subsystem adds its own.
class ScriptSteps {
public:
    void Add(std::string name, StepParse parse) { _steps[std::move(name)] = std::move(parse); }
    const StepParse* Find(const std::string& name) const;

private:
    std::map<std::string, StepParse> _steps;
};

// A script file: one step a line; blank lines, and everything from a word starting with # to the
// end of its line, are ignored. Every line is parsed before the first runs, so a bad line stops
// the run before anything happens.
class Script {
public:
    static std::optional<Script> Load(const std::string& path, const ScriptSteps& steps, std::string& error);
    // The same for the text of a script; `path` names it in messages.
    static std::optional<Script> Parse(std::istream& text, const std::string& path, const ScriptSteps& steps,
                                       std::string& error);

    bool Done() const { return _next >= _lines.size(); }
    // Runs the next step; an error names the file and line.
    StepOutcome RunNext(Application& app);

private:
    struct Line {
        int number;
        StepRun run;
    };
    std::string _path;
    std::vector<Line> _lines;
    size_t _next = 0;
};

}  // namespace app
