#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/core/Singleton.h"

namespace engine {
class DevUi;
}

namespace game {

class FPSDisplay;

// The root of the developers' screen, made only in a developer start: opens and closes the debug
// panel and draws the frame-time label over the window's developer overlay.
class DevTools : public Singleton<DevTools> {
public:
    // Shows the debug panel when hidden, hides it when shown.
    void TogglePanel();
    bool IsPanelShown() const;
    // What the developer overlay draws of the game's tools.
    void OnGui(engine::DevUi& ui) const;

    static void Describe(engine::TypeBuilder<DevTools>& t);

private:
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<FPSDisplay> _fpsDisplay;
};

}  // namespace game
