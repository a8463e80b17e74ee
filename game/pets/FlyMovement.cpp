/*
 * Steers a flying pet's height through the base offset of its navigation agent. Update chooses a
 * target offset for water, flight or ground, moves the current offset towards it by a limited
 * step, then tests the result for a landing and passes it to the animator. The target and the
 * curve position persist between frames.
 */
#include "game/pets/FlyMovement.h"

#include "engine/anim/Animator.h"
#include "engine/content/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"
#include "game/pets/PetBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

const int GROUND_OFFSET_PARAMETER = engine::Animator::StringToHash("GroundOffset");

constexpr float WATER_RAY_START = 1.0f;
constexpr float WATER_RAY_LENGTH = 10.0f;

}  // namespace

void FlyMovement::Update() {
    PetBase* pet = _pet.Get();
    engine::NavMeshAgent* agent = pet ? pet->NavMeshAgent() : nullptr;
    if (!agent) return;
    const float step = engine::Runtime::Get().GetTime().DeltaTime() * _flyOffsetLerpSpeed;
    if (pet->IsInsideWater()) {
        // Entering water switches flight on, and leaving it does not switch it off; that takes
        // SetFlying(false).
        _isFlying = true;
        AimOverWater(*pet);
    } else if (_isFlying) {
        _isLanded = false;
        AimInFlight(step);
    } else {
        _targetOffset = 0.0f;
    }
    const float offset = engine::Mathf::MoveTowards(agent->BaseOffset(), _targetOffset, step);
    agent->SetBaseOffset(offset);
    ReportLanding(offset);
    if (engine::Animator* animator = pet->Animator()) animator->SetFloat(GROUND_OFFSET_PARAMETER, offset);
}

void FlyMovement::AimOverWater(const PetBase& pet) {
    // Starting 1 above the pet, the ray of length 10 reaches 9 below its position.
    const engine::Vector3 origin = pet.GetTransform().Position() + engine::Vector3(0.0f, WATER_RAY_START, 0.0f);
    const auto hit = engine::Physics::Raycast(origin, engine::Vector3::Down(), WATER_RAY_LENGTH, _sandLayerMask, false);
    // Without a hit the previous target stays in force.
    if (!hit) return;
    // The offset counts from the ground that was hit: sea level -6, clearance 0.5 and sand at -8
    // give 2.5, while sand at -5 gives -0.5, raised to 0.
    _targetOffset = std::clamp(_seaLevel + _seaFlyingOffset - hit->point.y, 0.0f, std::numeric_limits<float>::max());
}

void FlyMovement::AimInFlight(float step) {
    // The fraction wraps round, so 0.98 plus a step of 0.05 continues at 0.03. The lerp speed
    // therefore paces the curve as well as the climb.
    _currentCurvePosition = std::fmod(_currentCurvePosition + step, 1.0f);
    _targetOffset = _minimalFlyOffset + (_maximalFlyOffset - _minimalFlyOffset) * _animationCurve.Evaluate(_currentCurvePosition);
}

void FlyMovement::ReportLanding(float offset) {
    // Only a flight that has left the ground can land: a bird lifting off (or standing where it
    // started) is not landing, so a hamster it has just picked up stays in its paws.
    if (offset > LANDED_OFFSET) _hasLeftGround = true;
    if (_isLanded || !_hasLeftGround || offset > LANDED_OFFSET) return;
    _isLanded = true;
    _hasLeftGround = false;
    // Both flags are settled first, so IsLanded() already answers true inside the callback.
    if (_landCallback) _landCallback();
}

void FlyMovement::Describe(engine::TypeBuilder<FlyMovement>& t) {
    t.Field("_pet", &FlyMovement::_pet)
        .Field("_isFlying", &FlyMovement::_isFlying)
        .Field("_flyOffsetLerpSpeed", &FlyMovement::_flyOffsetLerpSpeed).Min(0)
        .Field("_minimalFlyOffset", &FlyMovement::_minimalFlyOffset)
        .Field("_maximalFlyOffset", &FlyMovement::_maximalFlyOffset)
        .Field("_animationCurve", &FlyMovement::_animationCurve)
        .Field("_sandLayerMask", &FlyMovement::_sandLayerMask)
        .Field("_seaLevel", &FlyMovement::_seaLevel)
        .Field("_seaFlyingOffset", &FlyMovement::_seaFlyingOffset);
}

}  // namespace game
