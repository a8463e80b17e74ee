#pragma once

#include "game/ui/UIScreen.h"

namespace game {

// The settings panel; its rows and controls come with its own screen.
class SettingsPanel : public UIScreen {
public:
    void SetPanelVisible(bool isVisible) { SetScreenVisible(isVisible); }

    static void Describe(engine::TypeBuilder<SettingsPanel>& t) { t.Base<UIScreen>(); }
};

}  // namespace game
