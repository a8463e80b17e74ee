/*
 * Turns script text into a list of ready-to-run steps and then runs them one at a time. Parse
 * looks up each line's first word in ScriptSteps, hands the remaining words to that step's parser
 * and stores the resulting closure with its line number. RunNext later calls the closures in file
 * order.
 */
#include "app/Script.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {

// The pointer refers to the map's own entry: adding other steps leaves it valid, while adding the
// same name again replaces what it points to.
const StepParse* ScriptSteps::Find(const std::string& name) const {
    const auto it = _steps.find(name);
    return it == _steps.end() ? nullptr : &it->second;
}

std::optional<Script> Script::Load(const std::string& path, const ScriptSteps& steps, std::string& error) {
    // A FIFO or a device could be read for ever.
    std::error_code failed;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, failed)) in.open(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    return Parse(in, path, steps, error);
}

std::optional<Script> Script::Parse(std::istream& in, const std::string& path, const ScriptSteps& steps,
                                    std::string& error) {
    Script script;
    script._path = path;
    std::string text;
    // Blank and comment lines are counted too, so the number in a message matches the file.
    for (int number = 1; std::getline(in, text); ++number) {
        std::istringstream words(text);
        std::vector<std::string> args;
        for (std::string word; words >> word && word[0] != '#';) args.push_back(word);
        if (args.empty()) continue;
        const std::string name = std::move(args.front());
        args.erase(args.begin());
        const StepParse* parse = steps.Find(name);
        if (!parse) {
            error = path + ":" + std::to_string(number) + ": unknown step \"" + name + "\"";
            return std::nullopt;
        }
        std::string stepError;
        // An empty function is what marks a failure; text in stepError alone would not stop the
        // parse.
        StepRun run = (*parse)(args, stepError);
        if (!run) {
            error = path + ":" + std::to_string(number) + ": " + name + ": " + stepError;
            return std::nullopt;
        }
        script._lines.push_back({number, std::move(run)});
    }
    return script;
}

StepOutcome Script::RunNext(Application& app) {
    // Call only while Done() is false, as the index is not checked. It advances before the step
    // runs, so a failed step is not repeated.
    const Line& line = _lines[_next++];
    StepOutcome outcome = line.run(app);
    if (!outcome.error.empty()) outcome.error = _path + ":" + std::to_string(line.number) + ": " + outcome.error;
    return outcome;
}

}  // namespace app
