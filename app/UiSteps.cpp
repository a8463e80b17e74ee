#include "app/UiSteps.h"

#include "app/Application.h"
#include "app/Arguments.h"
#include "app/Monkey.h"
#include "engine/render/RenderService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiService.h"

#include <memory>


namespace app {
namespace {

engine::ui::UiService& Ui(Application& app) { return *app.Runtime().Service<engine::ui::UiService>(); }

// tap X Y: a touch down and up at a point of the screen, in pixels with y from the top.
StepRun Tap(const std::vector<std::string>& args, std::string& error) {
    const std::optional<float> x = args.size() == 2 ? ParseNumber<float>(args[0]) : std::nullopt;
    const std::optional<float> y = args.size() == 2 ? ParseNumber<float>(args[1]) : std::nullopt;
    if (!x || !y) {
        error = "takes a screen point X Y in pixels";
        return {};
    }
    return [point = engine::Vector2{*x, *y}](Application& app) {
        engine::InputState& input = Ui(app).Input();
        input.TouchDown(engine::InputState::MOUSE_POINTER, point);
        input.TouchUp(engine::InputState::MOUSE_POINTER, point);
        return StepOutcome{1};
    };
}

// press PATH: a click on the control at an object path, refused when it cannot be pressed.
StepRun Press(const std::vector<std::string>& args, std::string& error) {
    if (args.size() != 1) {
        error = "takes an object path";
        return {};
    }
    const std::string path = args[0];
    return [path](Application& app) {
        engine::GameObject* object = app.Runtime().Scenes().FindObject(path);
        if (!object) return StepOutcome{0, false, "press: no object " + path};
        std::string refusal;
        if (!Ui(app).Click(*object, refusal)) return StepOutcome{0, false, "press: " + path + " " + refusal};
        return StepOutcome{1};
    };
}

// screenshot FILE: a PNG of the current frame (offscreen in a headless run).
StepRun Screenshot(const std::vector<std::string>& args, std::string& error) {
    if (args.size() != 1) {
        error = "takes a file name";
        return {};
    }
    const std::string path = args[0];
    return [path](Application& app) {
        // The UI as it stands after the last step, not as the last frame drew it.
        Ui(app).BuildDrawList();
        const std::string failure = app.Runtime().Service<engine::RenderService>()->Screenshot(path);
        return StepOutcome{0, false, failure.empty() ? failure : "screenshot: " + failure};
    };
}

// monkey N SEED: N frames of random taps, drags, axes and presses, the same for the same seed.
StepRun RunMonkey(const std::vector<std::string>& args, std::string& error) {
    const std::optional<int> frames = args.size() == 2 ? ParseFrameCount(args[0]) : std::nullopt;
    const std::optional<uint64_t> seed = args.size() == 2 ? ParseNumber<uint64_t>(args[1]) : std::nullopt;
    if (!frames || !seed) {
        error = "takes a frame count and a seed";
        return {};
    }
    return [frames = *frames, seed = *seed](Application&) {
        auto monkey = std::make_shared<Monkey>(seed);
        return StepOutcome{frames, false, {}, [monkey](Application& app) { monkey->Act(app); }};
    };
}

}  // namespace

void RegisterUiSteps(ScriptSteps& steps) {
    steps.Add("monkey", RunMonkey);
    steps.Add("tap", Tap);
    steps.Add("press", Press);
    steps.Add("screenshot", Screenshot);
}

}  // namespace app
