#include "app/ServiceSteps.h"

#include "app/Application.h"
#include "platform/Platform.h"

namespace app {
namespace {

// ad-answer complete|fail|skip: how the rewarded videos shown from now on end.
StepRun AdAnswer(const std::vector<std::string>& args, std::string& error) {
    const std::optional<platform::AdAnswer> answer =
        args.size() == 1 ? platform::ParseAdAnswer(args[0]) : std::nullopt;
    if (!answer) {
        error = "takes complete, fail or skip";
        return {};
    }
    return [answer = *answer](Application& app) {
        app.Platform().AdNetwork().SetAnswer(answer);
        return StepOutcome{};
    };
}

// purchase-answer complete|fail: how the store purchases made from now on end.
StepRun PurchaseAnswer(const std::vector<std::string>& args, std::string& error) {
    const std::optional<platform::PurchaseAnswer> answer =
        args.size() == 1 ? platform::ParsePurchaseAnswer(args[0]) : std::nullopt;
    if (!answer) {
        error = "takes complete or fail";
        return {};
    }
    return [answer = *answer](Application& app) {
        app.Platform().Store().SetAnswer(answer);
        return StepOutcome{};
    };
}

}  // namespace

void RegisterServiceSteps(ScriptSteps& steps) {
    steps.Add("ad-answer", AdAnswer);
    steps.Add("purchase-answer", PurchaseAnswer);
}

}  // namespace app
