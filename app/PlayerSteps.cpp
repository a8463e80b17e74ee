/*
 * Provides the script steps that steer the player through input rather than by moving it directly:
 * one sets a virtual axis, the other taps where an object appears on screen. Arguments are checked
 * at parse time, and the input state, object and camera are looked up when the step runs. GameAxes
 * is the list that axis names are checked against, so a new axis must be added there before a
 * script can use it.
 */
#include "app/PlayerSteps.h"

#include "app/Application.h"
#include "app/Arguments.h"
#include "app/Script.h"
#include "engine/input/InputService.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiService.h"
#include "game/world/PlayerController.h"

#include <algorithm>

namespace app {
namespace {

// The name may hold spaces ("Mouse X"): every word before the value.
StepRun Axis(const std::vector<std::string>& args, std::string& error) {
    const std::optional<float> value = args.size() >= 2 ? ParseNumber<float>(args.back()) : std::nullopt;
    if (!value || *value < -1.0f || *value > 1.0f) {
        error = "takes an axis name and a value in -1..1";
        return {};
    }
    std::string name = args.front();
    // Stops one word short of the end, because the last word is the value: for "Mouse X -1" the
    // name starts as "Mouse", gains " X" at i = 1, and the loop ends at i = 2.
    for (size_t i = 1; i + 1 < args.size(); ++i) name += " " + args[i];
    const std::vector<std::string>& axes = GameAxes();
    if (std::find(axes.begin(), axes.end(), name) == axes.end()) {
        error = "\"" + name + "\" is not an axis the game reads";
        return {};
    }
    return [name, value = *value](Application& app) {
        app.Runtime().Service<engine::InputService>()->State().SetAxis(name, value);
        return StepOutcome{};
    };
}

StepRun TapObject(const std::vector<std::string>& args, std::string& error) {
    if (args.size() != 1) {
        error = "takes an object path";
        return {};
    }
    const std::string path = args[0];
    return [path](Application& app) {
        const engine::GameObject* object = app.Runtime().Scenes().FindObject(path);
        if (!object) return StepOutcome{0, false, "tap-object: no object " + path};
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return StepOutcome{0, false, "tap-object: no camera"};
        const engine::Vector3 screen = camera->WorldToScreenPoint(object->GetTransform().Position());
        // A point behind the camera can still project to some x and y, so without this check the
        // tap would land on an unrelated spot.
        if (screen.z <= 0.0f) return StepOutcome{0, false, "tap-object: " + path + " is behind the camera"};
        engine::InputState& input = app.Runtime().Service<engine::ui::UiService>()->Input();
        const engine::Vector2 point{screen.x, screen.y};
        // Down and up are both sent before the single frame this step asks for, at the same point,
        // so there is no movement between them.
        input.TouchDown(engine::InputState::MOUSE_POINTER, point);
        input.TouchUp(engine::InputState::MOUSE_POINTER, point);
        return StepOutcome{1};
    };
}

}  // namespace

const std::vector<std::string>& GameAxes() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const std::vector<std::string> axes{
        std::string(engine::InputState::HORIZONTAL), std::string(engine::InputState::VERTICAL),
        game::PlayerController::LOOK_X_AXIS, game::PlayerController::LOOK_Y_AXIS};
    return axes;
}

void RegisterPlayerSteps(ScriptSteps& steps) {
    steps.Add("axis", Axis);
    steps.Add("tap-object", TapObject);
}

}  // namespace app
