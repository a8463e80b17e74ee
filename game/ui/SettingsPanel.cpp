#include "game/ui/SettingsPanel.h"

namespace game {

BW_REGISTER_TYPE(SettingsPanel)

}  // namespace game
