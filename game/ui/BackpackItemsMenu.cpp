#include "game/ui/BackpackItemsMenu.h"

namespace game {

void BackpackItemsMenu::EnableDrag(bool) {}

BW_REGISTER_TYPE(BackpackItemsMenu)

}  // namespace game
