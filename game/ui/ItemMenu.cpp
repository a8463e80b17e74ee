#include "game/ui/ItemMenu.h"

#include "engine/object/GameObject.h"

namespace game {

void ItemMenu::SetVisible(Item*, bool isShow) { Owner().SetActive(isShow); }

}  // namespace game
