#include "game/services/ServicesRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/services/AdsManager.h"
#include "game/services/NotificationManager.h"

namespace game {

void RegisterServices() {
    engine::RegisterType<AdsManager>("AdsManager");
    engine::RegisterType<NotificationManager>("NotificationManager");
}

}  // namespace game
