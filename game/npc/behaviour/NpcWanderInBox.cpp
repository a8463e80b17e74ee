#include "game/npc/behaviour/NpcWanderInBox.h"

#include "engine/content/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"

namespace game {
namespace {

constexpr int PICK_ATTEMPTS = 4;

}  // namespace

void NpcWanderInBox::Describe(engine::TypeBuilder<NpcWanderInBox>& t) {
    t.Base<engine::NavMovement>()
        .Field("boundCenter", &NpcWanderInBox::_boundCenter)
        .Field("boundSize", &NpcWanderInBox::_boundSize)
        .Field("pauseTime", &NpcWanderInBox::_pauseTime);
}

void NpcWanderInBox::OnStart() {
    NavMovement::OnStart();
    _walking = false;
    _pauseUntil = 0.0;
}

engine::TaskStatus NpcWanderInBox::OnUpdate() {
    if (engine::NavMeshAgent* agent = Agent()) agent->SetSpeed(_speed.Value());
    if (_walking && !HasArrived()) return engine::TaskStatus::Running;
    if (_walking) {
        _walking = false;
        _pauseUntil = Now() + _pauseTime.Value();
    }
    if (Now() >= _pauseUntil) _walking = PickDestination();
    return engine::TaskStatus::Running;
}

bool NpcWanderInBox::PickDestination() {
    engine::Random& random = GetRandom();
    const engine::Vector3 center = _boundCenter.Value();
    const engine::Vector3 half = _boundSize.Value() * 0.5f;
    for (int attempt = 0; attempt < PICK_ATTEMPTS; ++attempt) {
        const engine::Vector3 wish{center.x + random.Range(-half.x, half.x), center.y, center.z + random.Range(-half.z, half.z)};
        const auto hit = engine::NavMesh::SamplePosition(wish, engine::navmove::SAMPLE_DISTANCE);
        if (hit && SetDestination(hit->position)) return true;
    }
    return false;
}

}  // namespace game
