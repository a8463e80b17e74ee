#include "game/ui/StrayPetMenu.h"

#include "engine/object/GameObject.h"

namespace game {

void StrayPetMenu::SetVisible(StrayPet*, bool isShow) { Owner().SetActive(isShow); }

}  // namespace game
