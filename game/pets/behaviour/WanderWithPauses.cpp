/*
 * Alternates between walking and pausing, with _walking telling which of the two is on and
 * _pauseUntil when the pause ends. Both are cleared on start, so the first update picks a
 * destination at once.
 */
#include "game/pets/behaviour/WanderWithPauses.h"

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {
namespace {

constexpr int PICK_ATTEMPTS = 4;

}  // namespace

void WanderWithPauses::OnStart() {
    NavMovement::OnStart();
    _walking = false;
    _pauseUntil = 0.0;
}

engine::TaskStatus WanderWithPauses::OnUpdate() {
    if (engine::NavMeshAgent* agent = Agent()) agent->SetSpeed(_speed.Value());
    if (_walking && !HasArrived()) return engine::TaskStatus::Running;
    if (_walking) {
        _walking = false;
        _pauseUntil = Now() + _pauseTime.Value();
    }
    // A failed pick leaves _walking false and the pause over, so the next update tries again.
    if (Now() >= _pauseUntil) _walking = PickDestination();
    return engine::TaskStatus::Running;
}

bool WanderWithPauses::PickDestination() {
    engine::Random& random = GetRandom();
    for (int attempt = 0; attempt < PICK_ATTEMPTS; ++attempt) {
        const auto hit = engine::NavMesh::SamplePosition(WishPoint(random), engine::navmove::SAMPLE_DISTANCE);
        if (hit && SetDestination(hit->position)) return true;
    }
    return false;
}

}  // namespace game
