#include "game/core/dev/DevTools.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "game/core/dev/FPSDisplay.h"

namespace game {

void DevTools::TogglePanel() {
    if (engine::GameObject* panel = _panel.Get()) panel->SetActive(!panel->ActiveSelf());
}

bool DevTools::IsPanelShown() const {
    const engine::GameObject* panel = _panel.Get();
    return panel && panel->ActiveInHierarchy();
}

void DevTools::OnGui(engine::DevUi& ui) const {
    if (const FPSDisplay* fps = _fpsDisplay.Get()) fps->OnGui(ui);
}

void DevTools::Describe(engine::TypeBuilder<DevTools>& t) {
    t.Field("_panel", &DevTools::_panel)
        .Field("_fpsDisplay", &DevTools::_fpsDisplay)
        .Method("TogglePanel", &DevTools::TogglePanel);
}

}  // namespace game
