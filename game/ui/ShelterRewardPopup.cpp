#include "game/ui/ShelterRewardPopup.h"

#include "engine/object/GameObject.h"

namespace game {

void ShelterRewardPopup::ShowPopup(int) { Owner().SetActive(true); }

}  // namespace game
