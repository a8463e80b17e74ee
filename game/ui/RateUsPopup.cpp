#include "game/ui/RateUsPopup.h"

namespace game {

BW_REGISTER_TYPE(RateUsPopup)

}  // namespace game
