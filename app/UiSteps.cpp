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

// drag X1 Y1 X2 Y2: a touch down at the first point, moved to the second over a few frames and
// lifted there, as a finger drags a stack or a slider.
StepRun Drag(const std::vector<std::string>& args, std::string& error) {
    std::optional<float> values[4];
    for (size_t i = 0; i < 4 && args.size() == 4; ++i) values[i] = ParseNumber<float>(args[i]);
    if (args.size() != 4 || !values[0] || !values[1] || !values[2] || !values[3]) {
        error = "takes two screen points X1 Y1 X2 Y2 in pixels";
        return {};
    }
    constexpr int FRAMES = 8;  // down, six moves, up
    const engine::Vector2 from{*values[0], *values[1]};
    const engine::Vector2 to{*values[2], *values[3]};
    return [from, to](Application&) {
        auto frame = std::make_shared<int>(0);
        return StepOutcome{FRAMES, false, {}, [from, to, frame](Application& app) {
            engine::InputState& input = Ui(app).Input();
            const float t = static_cast<float>(*frame) / static_cast<float>(FRAMES - 1);
            const engine::Vector2 at = from + (to - from) * t;
            if (*frame == 0) {
                input.TouchDown(engine::InputState::MOUSE_POINTER, at);
            } else if (*frame == FRAMES - 1) {
                input.TouchUp(engine::InputState::MOUSE_POINTER, at);
            } else {
                input.TouchMove(engine::InputState::MOUSE_POINTER, at);
            }
            ++*frame;
        }};
    };
}

// back: the back key (Escape in a window) goes down in the next frame.
StepRun Back(const std::vector<std::string>& args, std::string& error) {
    if (!args.empty()) {
        error = "takes no arguments";
        return {};
    }
    return [](Application& app) {
        Ui(app).Input().PressBack();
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
    steps.Add("drag", Drag);
    steps.Add("back", Back);
    steps.Add("press", Press);
    steps.Add("screenshot", Screenshot);
}

}  // namespace app
