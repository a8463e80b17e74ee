#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/core/Singleton.h"

namespace engine {
class Camera;
class DevUi;
}  // namespace engine

namespace game {

class FPSDisplay;

// The root of the developers' screen, made only in a developer start: opens and closes the debug
// panel and the free-look camera, and draws the frame-time label over the window's developer overlay.
class DevTools : public Singleton<DevTools> {
public:
    // Shows the debug panel when hidden, hides it when shown.
    void TogglePanel();
    bool IsPanelShown() const;
    // Swaps the main camera for the free-look camera, at the same pose, and back again. A scene
    // change that switches the player's camera on again ends the free look.
    void ToggleFreeLook();
    bool IsFreeLooking() const;
    // What the developer overlay draws of the game's tools.
    void OnGui(engine::DevUi& ui) const;

    static void Describe(engine::TypeBuilder<DevTools>& t);

private:
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<FPSDisplay> _fpsDisplay;
    engine::Ref<engine::GameObject> _freeLook;
    engine::Ref<engine::Camera> _replacedCamera;
};

}  // namespace game
