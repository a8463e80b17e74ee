#include "game/ui/PetMenu.h"

namespace game {

void PetMenu::SetVisible(Pet*, bool isShow) { SetScreenVisible(isShow); }

}  // namespace game
