#include "game/ui/MiniGamePanel.h"

namespace game {

BW_REGISTER_TYPE(MiniGamePanel)

}  // namespace game
