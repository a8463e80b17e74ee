#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/ui/UIScreen.h"

namespace game {

// The diamond store; its products and currency bar come with its own screen.
class IAPMenu : public UIScreen {
public:
    void SetVisible(bool isShow, bool isShowCurrency);

    static void Describe(engine::TypeBuilder<IAPMenu>& t) { t.Base<UIScreen>(); }
};

}  // namespace game
