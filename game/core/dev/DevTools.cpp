/*
 * Switches the debug panel by its own active flag, and the free look by trading cameras.
 * ToggleFreeLook disables the main camera and remembers it in _replacedCamera, so that the next
 * toggle can hand the view back. References are resolved on every call, and without its panel or
 * free-look object a toggle does nothing.
 */
#include "game/core/dev/DevTools.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/dev/FPSDisplay.h"

namespace game {

void DevTools::TogglePanel() {
    if (engine::GameObject* panel = _panel.Get()) panel->SetActive(!panel->ActiveSelf());
}

bool DevTools::IsPanelShown() const {
    const engine::GameObject* panel = _panel.Get();
    // The hierarchy state also counts the parents, so a panel whose own flag is on under an
    // inactive parent reads as hidden.
    return panel && panel->ActiveInHierarchy();
}

void DevTools::ToggleFreeLook() {
    engine::GameObject* freeLook = _freeLook.Get();
    if (!freeLook) return;
    if (freeLook->ActiveSelf()) {
        freeLook->SetActive(false);
        if (engine::Camera* replaced = _replacedCamera.Get()) replaced->SetEnabled(true);
        _replacedCamera = nullptr;
        return;
    }
    engine::Camera* main = engine::Camera::Main();
    if (!main) return;
    // The pose is copied before the free look is activated, so its view starts where the main
    // camera stood.
    const engine::Transform& eye = main->GetTransform();
    freeLook->GetTransform().SetPositionAndRotation(eye.Position(), eye.Rotation());
    main->SetEnabled(false);
    _replacedCamera = main;
    freeLook->SetActive(true);
}

bool DevTools::IsFreeLooking() const {
    const engine::GameObject* freeLook = _freeLook.Get();
    return freeLook && freeLook->ActiveInHierarchy();
}

void DevTools::OnGui(engine::DevUi& ui) const {
    if (const FPSDisplay* fps = _fpsDisplay.Get()) fps->OnGui(ui);
}

void DevTools::Describe(engine::TypeBuilder<DevTools>& t) {
    t.Field("_panel", &DevTools::_panel)
        .Field("_fpsDisplay", &DevTools::_fpsDisplay)
        .Field("_freeLook", &DevTools::_freeLook)
        .Method("TogglePanel", &DevTools::TogglePanel)
        .Method("ToggleFreeLook", &DevTools::ToggleFreeLook);
}

}  // namespace game
