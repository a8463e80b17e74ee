#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "platform/time/DateTime.h"

#include <vector>

namespace game {

// The stray-respawn registry on the hub: when strays were handed in at the shelter. On each load
// of the world, every capture younger than the delay keeps one stray hidden, and the expired ones
// are forgotten. Saved as "SavNpcController".
class NpcController : public engine::Component {
public:
    // Records a capture now and saves the record.
    void AddSpawnTime();
    // The capture times, oldest first.
    const std::vector<platform::DateTime>& Sav_SpawnTime() const { return _spawnTime; }
    // Replaces the capture times, then hides the strays they still keep away.
    void SetSav_SpawnTime(const std::vector<platform::DateTime>& spawnTimes);
    // Hides the first stray of the world's stray container for each running capture; drops
    // every capture that has run out or finds no stray left to hide.
    void HandleSpawnTime();

    float SpawnDelaySeconds() const { return _spawnDelaySeconds; }

    static void Describe(engine::TypeBuilder<NpcController>& t);

private:
    float _spawnDelaySeconds = 600.0f;
    std::vector<platform::DateTime> _spawnTime;
};

}  // namespace game
