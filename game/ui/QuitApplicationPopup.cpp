#include "game/ui/QuitApplicationPopup.h"

namespace game {

BW_REGISTER_TYPE(QuitApplicationPopup)

}  // namespace game
