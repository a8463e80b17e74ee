#include "game/services/NotificationManager.h"

#include "engine/content/TypeBuilder.h"

namespace game {

BW_REGISTER_TYPE(NotificationManager)

}  // namespace game
