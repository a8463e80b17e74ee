/*
 * Moves the owner away from a target in legs until it is far enough. OnUpdate checks the distance
 * first, then asks PickEscape for a new point when no leg is under way or the last one has ended.
 * PickEscape tries several directions and takes the first that the nav mesh accepts.
 */
#include "game/npc/behaviour/NpcFlee.h"

#include "engine/content/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/object/Transform.h"

#include <cmath>

namespace game {
namespace {

constexpr int PICK_ATTEMPTS = 4;
// Each retry turns the way out a little further aside, for a wall straight behind.
constexpr float TURN_PER_ATTEMPT_RADIANS = 0.6f;

engine::Vector3 Turned(engine::Vector3 direction, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {direction.x * c - direction.z * s, 0.0f, direction.x * s + direction.z * c};
}

}  // namespace

void NpcFlee::Describe(engine::TypeBuilder<NpcFlee>& t) {
    t.Base<engine::NavMovement>()
        .Field("target", &NpcFlee::_target)
        .Field("fleeDistance", &NpcFlee::_fleeDistance)
        .Field("safeDistance", &NpcFlee::_safeDistance);
}

void NpcFlee::OnStart() {
    NavMovement::OnStart();
    // Makes the first update pick a point instead of relying on HasArrived.
    _fleeing = false;
}

bool NpcFlee::PickEscape(engine::Vector3 from) {
    const engine::Vector3 here = GetTransform().Position();
    engine::Vector3 away = here - from;
    away.y = 0.0f;
    // Standing on the target, within 0.01 units, gives no direction to normalize, so a random one
    // is used.
    if (away.SqrMagnitude() < 0.0001f) away = Turned(engine::Vector3::Forward(), GetRandom().Range(0.0f, 6.2831853f));
    away = away.Normalized();
    for (int attempt = 0; attempt < PICK_ATTEMPTS; ++attempt) {
        // The four tries turn by 0, -0.6, +0.6 and -1.2 radians.
        const float side = (attempt % 2 == 0 ? 1.0f : -1.0f) * TURN_PER_ATTEMPT_RADIANS * static_cast<float>((attempt + 1) / 2);
        const engine::Vector3 wish = here + Turned(away, side) * _fleeDistance.Value();
        const auto hit = engine::NavMesh::SamplePosition(wish, engine::navmove::SAMPLE_DISTANCE);
        if (hit && SetDestination(hit->position)) return true;
    }
    return false;
}

engine::TaskStatus NpcFlee::OnUpdate() {
    if (engine::NavMeshAgent* agent = Agent()) agent->SetSpeed(_speed.Value());
    const engine::Transform* target = _target.Value().Get();
    if (!target) return engine::TaskStatus::Success;
    const engine::Vector3 from = target->Position();
    if (engine::Vector3::Distance(from, GetTransform().Position()) > _safeDistance.Value()) return engine::TaskStatus::Success;
    // A failed pick leaves _fleeing false, so the next update tries again. With the defaults 6 and
    // 8, a target 1 unit behind gives a first leg ending 7 units from it; that is still within 8,
    // so another leg follows.
    if (!_fleeing || HasArrived()) _fleeing = PickEscape(from);
    return engine::TaskStatus::Running;
}

}  // namespace game
