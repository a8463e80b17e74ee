#pragma once

#include "game/ui/UIScreen.h"

namespace game {

// The help panel; its rows and controls come with its own screen.
class HelpPanel : public UIScreen {
public:
    void SetPanelVisible(bool isVisible) { SetScreenVisible(isVisible); }

    static void Describe(engine::TypeBuilder<HelpPanel>& t) { t.Base<UIScreen>(); }
};

}  // namespace game
