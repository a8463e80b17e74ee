#pragma once

#include "game/save/SaveProperties.h"
#include "game/world/NpcController.h"

namespace game {

// The stray-capture record: the capture times, oldest first. Reading them back hides the strays
// whose capture still runs.
class SavType_NpcController final : public save::PropertySerializer<NpcController> {
public:
    static constexpr const char* SAV_PET_SPAWN_TIME = "SavPetSpawnTime";

    static const SavType_NpcController Instance;

private:
    SavType_NpcController();
    static std::span<const save::Property<NpcController>> Properties();
};

}  // namespace game
