#include "game/services/AdsManager.h"

#include "engine/runtime/Runtime.h"
#include "platform/Platform.h"

namespace game {

bool AdsManager::IsRewardedVideoAvailable() const {
    return engine::Runtime::Get().Platform().AdNetwork().IsRewardedVideoAvailable();
}

}  // namespace game
