#include "game/ui/IAPMenu.h"

namespace game {

void IAPMenu::SetVisible(bool isShow, bool) { SetScreenVisible(isShow); }

}  // namespace game
