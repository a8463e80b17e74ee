#include "game/ui/HelpPanel.h"

namespace game {

BW_REGISTER_TYPE(HelpPanel)

}  // namespace game
