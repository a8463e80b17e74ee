/*
 * Keeps a tree branch waiting until time runs out or the pet has enough energy, whichever comes
 * first. OnStart fixes the duration, OnUpdate tests it, and OnPause shifts the start.
 */
#include "game/pets/behaviour/EnergyWait.h"

#include "engine/content/TypeBuilder.h"
#include "engine/math/Random.h"
#include "game/pets/Pet.h"

namespace game {

void EnergyWait::Describe(engine::TypeBuilder<EnergyWait>& t) {
    t.Field("pet", &EnergyWait::_pet)
        .Field("waitEnergy", &EnergyWait::_waitEnergy)
        .Field("waitTime", &EnergyWait::_waitTime)
        .Field("randomWait", &EnergyWait::_randomWait)
        .Field("randomWaitMin", &EnergyWait::_randomWaitMin)
        .Field("randomWaitMax", &EnergyWait::_randomWaitMax);
}

void EnergyWait::OnStart() {
    _startTime = Now();
    // Drawn once per start, so the length stays the same while the task runs.
    _duration = _randomWait.Value() ? GetRandom().Range(_randomWaitMin.Value(), _randomWaitMax.Value()) : _waitTime.Value();
}

engine::TaskStatus EnergyWait::OnUpdate() {
    const Pet* pet = ValueOf(_pet);
    if (!pet) return engine::TaskStatus::Failure;
    // Time is tested first, so a pet that never recovers still leaves the wait.
    if (_startTime + _duration < Now()) return engine::TaskStatus::Success;
    return pet->Energy() < _waitEnergy.Value() ? engine::TaskStatus::Running : engine::TaskStatus::Success;
}

void EnergyWait::OnPause(bool paused) {
    if (paused) {
        _pausedAt = Now();
    } else {
        // Paused at 10 and resumed at 14, the start moves 4 seconds later, leaving the remaining
        // wait unchanged.
        _startTime += Now() - _pausedAt;
    }
}

void EnergyWait::OnReset() {
    _pet.Clear();
    ResetTo(_waitTime, 1.0f);
    ResetTo(_randomWait, false);
    ResetTo(_randomWaitMin, 1.0f);
    ResetTo(_randomWaitMax, 1.0f);
}

}  // namespace game
