#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// A wait (fixed or drawn between two bounds) that also ends once the pet's energy has reached
// `waitEnergy`. Paused time does not count.
class EnergyWait : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<EnergyWait>& t);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnPause(bool paused) override;
    void OnReset() override;

private:
    SharedPet _pet;
    engine::SharedFloat _waitEnergy{100.0f};
    engine::SharedFloat _waitTime{1.0f};
    engine::SharedBool _randomWait{false};
    engine::SharedFloat _randomWaitMin{1.0f};
    engine::SharedFloat _randomWaitMax{1.0f};
    double _startTime = 0.0;
    double _duration = 0.0;
    double _pausedAt = 0.0;
};

}  // namespace game
