#include "app/ServiceSteps.h"

#include "app/Application.h"
#include "platform/Platform.h"

namespace app {
namespace {

// A step that takes one answer word, read by `parse`, and hands it to `apply` when it runs.
template <class Answer>
StepParse AnswerStep(std::optional<Answer> (*parse)(std::string_view), void (*apply)(Application&, Answer),
                     const char* usage) {
    return [parse, apply, usage](const std::vector<std::string>& args, std::string& error) -> StepRun {
        const std::optional<Answer> answer = args.size() == 1 ? parse(args[0]) : std::nullopt;
        if (!answer) {
            error = usage;
            return {};
        }
        return [apply, answer = *answer](Application& app) {
            apply(app, answer);
            return StepOutcome{};
        };
    };
}

}  // namespace

void RegisterServiceSteps(ScriptSteps& steps) {
    // ad-answer complete|fail|skip: how the rewarded videos shown from now on end.
    steps.Add("ad-answer", AnswerStep<platform::AdAnswer>(
                               platform::ParseAdAnswer,
                               [](Application& app, platform::AdAnswer answer) { app.Platform().AdNetwork().SetAnswer(answer); },
                               "takes complete, fail or skip"));
    // purchase-answer complete|fail: how the store purchases made from now on end.
    steps.Add("purchase-answer", AnswerStep<platform::PurchaseAnswer>(
                                     platform::ParsePurchaseAnswer,
                                     [](Application& app, platform::PurchaseAnswer answer) { app.Platform().Store().SetAnswer(answer); },
                                     "takes complete or fail"));
}

}  // namespace app
