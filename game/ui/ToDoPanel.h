#pragma once

#include "game/ui/UIScreen.h"

namespace game {

// The to-do panel; its rows and controls come with its own screen.
class ToDoPanel : public UIScreen {
public:
    void SetPanelVisible(bool isVisible) { SetScreenVisible(isVisible); }

    static void Describe(engine::TypeBuilder<ToDoPanel>& t) { t.Base<UIScreen>(); }
};

}  // namespace game
