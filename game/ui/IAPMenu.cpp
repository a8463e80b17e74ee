#include "game/ui/IAPMenu.h"

namespace game {

void IAPMenu::SetVisible(bool isShow, bool) { SetScreenVisible(isShow); }

BW_REGISTER_TYPE(IAPMenu)

}  // namespace game
