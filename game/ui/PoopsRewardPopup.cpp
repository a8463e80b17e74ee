#include "game/ui/PoopsRewardPopup.h"

#include "engine/object/GameObject.h"

namespace game {

void PoopsRewardPopup::ShowPopup(int) { Owner().SetActive(true); }

BW_REGISTER_TYPE(PoopsRewardPopup)

}  // namespace game
