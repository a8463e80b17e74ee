#include "game/world/NpcController.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/npc/StrayPet.h"
#include "platform/Platform.h"

#include <cmath>

namespace game {
namespace {

platform::DateTime Now() { return engine::Runtime::Get().Platform().WallClock().Now(); }

// The strays that may still be hidden: the active ones, in the container's order.
std::vector<StrayPet*> ActiveStrays() {
    std::vector<StrayPet*> strays;
    const GameManager* hub = GameManager::Instance();
    const engine::Transform* container = hub ? hub->StrayPetContainer() : nullptr;
    if (!container) return strays;
    for (StrayPet* stray : container->Owner().GetComponentsInChildren<StrayPet>()) {
        if (stray->Owner().ActiveInHierarchy()) strays.push_back(stray);
    }
    return strays;
}

}  // namespace

void NpcController::AddSpawnTime() {
    _spawnTime.push_back(Now());
    const GameManager* hub = GameManager::Instance();
    if (LoadingManager* saves = hub ? hub->LoadingManager() : nullptr) saves->SaveNPCs();
}

void NpcController::SetSav_SpawnTime(const std::vector<platform::DateTime>& spawnTimes) {
    _spawnTime = spawnTimes;
    HandleSpawnTime();
}

void NpcController::HandleSpawnTime() {
    const platform::DateTime now = Now();
    const auto delay = static_cast<std::int64_t>(std::ceil(_spawnDelaySeconds));
    const std::vector<StrayPet*> strays = ActiveStrays();
    size_t hidden = 0;
    std::vector<platform::DateTime> running;
    for (platform::DateTime captured : _spawnTime) {
        // A clock moved back puts a capture in the future: it counts from now, so no stray is
        // kept away for longer than the delay.
        if (captured > now) captured = now;
        if (captured.AddSeconds(delay) <= now || hidden >= strays.size()) continue;
        strays[hidden++]->Owner().SetActive(false);
        running.push_back(captured);
    }
    _spawnTime = std::move(running);
}

void NpcController::Describe(engine::TypeBuilder<NpcController>& t) {
    t.Field("_spawnDelaySeconds", &NpcController::_spawnDelaySeconds).Min(0);
}

}  // namespace game
