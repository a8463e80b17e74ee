/*
 * Plays the game at random, with at most one action for each call of Act: a tap, a step of a drag,
 * an axis move or a press of a visible control. A drag stretches over several calls through _drag,
 * and nothing else starts while it lasts, so the pointer is released before another tap or drag
 * uses it.
 */
#include "app/Monkey.h"

#include "app/Application.h"
#include "app/PlayerSteps.h"
#include "engine/input/InputService.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiService.h"

#include <string>
#include <vector>

namespace app {
namespace {

constexpr int MAX_DRAG_FRAMES = 30;

engine::ui::UiService& Ui(Application& app) { return *app.Runtime().Service<engine::ui::UiService>(); }
engine::InputState& Pointer(Application& app) { return Ui(app).Input(); }

// An inactive object ends the search for its whole subtree. The break adds an object once even
// when it carries two usable controls, which would otherwise double its chance of being picked.
void CollectControls(engine::GameObject& object, std::vector<engine::GameObject*>& controls) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        const auto* control = dynamic_cast<const engine::ui::Selectable*>(component.get());
        if (control && control->IsActiveAndEnabled() && control->IsInteractable()) {
            controls.push_back(&object);
            break;
        }
    }
    for (engine::Transform* child : object.GetTransform().Children()) CollectControls(child->Owner(), controls);
}

// The controls a player could press now, in scene order.
std::vector<engine::GameObject*> VisibleControls(Application& app) {
    std::vector<engine::GameObject*> controls;
    for (const engine::Scene* scene : app.Runtime().Scenes().LoadedScenes()) {
        for (engine::GameObject* root : scene->Roots()) CollectControls(*root, controls);
    }
    return controls;
}

}  // namespace

void Monkey::Act(Application& app) {
    if (_drag) {
        ContinueDrag(app);
        return;
    }
    // Of the values 0 to 7, two tap, two press a control, one starts a drag, one moves an axis,
    // and 6 and 7 do nothing.
    switch (Below(8)) {
        case 0: case 1: Tap(app); break;
        case 2: StartDrag(app); break;
        case 3: MoveAxis(app); break;
        case 4: case 5: PressControl(app); break;
        default: break;  // a frame of doing nothing lets things happen
    }
}

engine::Vector2 Monkey::RandomPoint(Application& app) {
    const engine::Vector2 screen = Ui(app).ScreenSize();
    std::uniform_real_distribution<float> x(0.0f, screen.x);
    std::uniform_real_distribution<float> y(0.0f, screen.y);
    return {x(_random), y(_random)};
}

void Monkey::Tap(Application& app) {
    const engine::Vector2 point = RandomPoint(app);
    // Down and up come in the same call, so a tap leaves nothing for a later frame to finish.
    Pointer(app).TouchDown(engine::InputState::MOUSE_POINTER, point);
    Pointer(app).TouchUp(engine::InputState::MOUSE_POINTER, point);
}

void Monkey::StartDrag(Application& app) {
    // The 1 added gives every drag at least one further call, the one that releases the pointer.
    _drag = Drag{RandomPoint(app), 1 + Below(MAX_DRAG_FRAMES)};
    Pointer(app).TouchDown(engine::InputState::MOUSE_POINTER, _drag->at);
}

void Monkey::ContinueDrag(Application& app) {
    std::uniform_real_distribution<float> step(-40.0f, 40.0f);
    // The point is not held to the screen, so a drag may wander past its edge.
    _drag->at = {_drag->at.x + step(_random), _drag->at.y + step(_random)};
    // With framesLeft at 3, the next two calls move the pointer and the third releases it.
    if (--_drag->framesLeft > 0) {
        Pointer(app).TouchMove(engine::InputState::MOUSE_POINTER, _drag->at);
        return;
    }
    Pointer(app).TouchUp(engine::InputState::MOUSE_POINTER, _drag->at);
    _drag.reset();
}

void Monkey::MoveAxis(Application& app) {
    const std::vector<std::string>& axes = GameAxes();
    // Needs at least one axis in the list, since the pick is used as an index straight away.
    const std::string& axis = axes[static_cast<size_t>(Below(static_cast<int>(axes.size())))];
    const float value = std::uniform_real_distribution<float>(-1.0f, 1.0f)(_random);
    app.Runtime().Service<engine::InputService>()->State().SetAxis(axis, value);
}

void Monkey::PressControl(Application& app) {
    const std::vector<engine::GameObject*> controls = VisibleControls(app);
    if (controls.empty()) return;
    std::string refusal;
    // The refusal text is dropped: a click that is turned down just uses up this turn.
    Ui(app).Click(*controls[static_cast<size_t>(Below(static_cast<int>(controls.size())))], refusal);
}

}  // namespace app
