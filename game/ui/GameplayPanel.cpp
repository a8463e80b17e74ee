#include "game/ui/GameplayPanel.h"

namespace game {

void GameplayPanel::UpdateButtons() {}

BW_REGISTER_TYPE(GameplayPanel)

}  // namespace game
