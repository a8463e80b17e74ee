/*
 * Registers the service components and assets with the engine under the string names it knows them
 * by. The nested controller is registered as plain "MishapController", without its outer class,
 * and separately from MishapManager.
 */
#include "game/services/ServicesRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/services/AdNetworkSettings.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticStatsData.h"
#include "game/services/MishapManager.h"
#include "game/services/NotificationManager.h"

namespace game {

void RegisterServices() {
    engine::RegisterType<AdNetworkSettings>("AdNetworkSettings");
    engine::RegisterType<AdsManager>("AdsManager");
    engine::RegisterType<AnalyticStatsData>("AnalyticStatsData");
    engine::RegisterType<MishapManager>("MishapManager");
    engine::RegisterType<MishapManager::MishapController>("MishapController");
    engine::RegisterType<NotificationManager>("NotificationManager");
}

}  // namespace game
