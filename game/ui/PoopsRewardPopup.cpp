#include "game/ui/PoopsRewardPopup.h"

#include "engine/object/GameObject.h"

namespace game {

void PoopsRewardPopup::ShowPopup(int) { Owner().SetActive(true); }

}  // namespace game
