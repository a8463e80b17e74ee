#include "game/ui/BackpackItemsMenu.h"

namespace game {

void BackpackItemsMenu::EnableDrag(bool) {}

}  // namespace game
