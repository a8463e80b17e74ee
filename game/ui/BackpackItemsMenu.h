#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/ui/UIScreen.h"

namespace game {

// The backpack grid; its widgets and drag order come with the hot bar.
class BackpackItemsMenu : public UIScreen {
public:
    void SetVisible(bool isShow) { SetScreenVisible(isShow); }
    // Lets the backpack's widgets be dragged; turning it off writes their order back.
    void EnableDrag(bool isEnabled);

    static void Describe(engine::TypeBuilder<BackpackItemsMenu>& t) { t.Base<UIScreen>(); }
};

}  // namespace game
