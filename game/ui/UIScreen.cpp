/*
 * Passes the screen's object and disappear animation to ScreenVisibility, so derived panels share
 * one way of showing and hiding.
 */
#include "game/ui/UIScreen.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/ScreenVisibility.h"

namespace game {

void UIScreen::SetScreenVisible(bool visible) {
    engine::ui::ScreenVisibility::Set(Owner(), _disappearAnimation.Get(), visible);
}

void UIScreen::Describe(engine::TypeBuilder<UIScreen>& t) { t.Field("_disappearAnimation", &UIScreen::_disappearAnimation); }

}  // namespace game
