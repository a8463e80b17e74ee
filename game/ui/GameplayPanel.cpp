#include "game/ui/GameplayPanel.h"

namespace game {

void GameplayPanel::UpdateButtons() {}

}  // namespace game
