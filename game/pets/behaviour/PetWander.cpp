#include "game/pets/behaviour/PetWander.h"

#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"

#include <cmath>

namespace game {
namespace {

constexpr int PICK_ATTEMPTS = 4;
constexpr float TWO_PI = 6.2831853f;

}  // namespace

void PetWander::Describe(engine::TypeBuilder<PetWander>& t) {
    t.Base<engine::NavMovement>().Field("wanderRadius", &PetWander::_wanderRadius).Field("pauseTime", &PetWander::_pauseTime);
}

void PetWander::OnStart() {
    NavMovement::OnStart();
    _walking = false;
    _pauseUntil = 0.0;
}

engine::TaskStatus PetWander::OnUpdate() {
    if (engine::NavMeshAgent* agent = Agent()) agent->SetSpeed(_speed.Value());
    if (_walking && !HasArrived()) return engine::TaskStatus::Running;
    if (_walking) {
        _walking = false;
        _pauseUntil = Now() + _pauseTime.Value();
    }
    if (Now() >= _pauseUntil) _walking = PickDestination();
    return engine::TaskStatus::Running;
}

bool PetWander::PickDestination() {
    engine::Random& random = engine::Runtime::Get().GetRandom();
    const engine::Vector3 here = GetTransform().Position();
    for (int attempt = 0; attempt < PICK_ATTEMPTS; ++attempt) {
        const float angle = random.Range(0.0f, TWO_PI);
        const float distance = random.Range(0.5f, _wanderRadius.Value());
        const engine::Vector3 wish = here + engine::Vector3(std::cos(angle), 0.0f, std::sin(angle)) * distance;
        const auto hit = engine::NavMesh::SamplePosition(wish, engine::navmove::SAMPLE_DISTANCE);
        if (hit && SetDestination(hit->position)) return true;
    }
    return false;
}

}  // namespace game
