/*
 * Decides whether an animal in water swims or stands, and poses it to match. OnWaterEnter stores
 * the sea level and sets _isInsideWater, which gates the recurring steps: FixedUpdate probes the
 * ground and sets lift and swimming state, Update keeps the ripple on the surface, and
 * AfterAnimation eases the armature's tilt. OnWaterExit puts lift, tilt and state back at once.
 */
#include "game/world/water/WaterAgentMovement.h"

#include "engine/anim/AnimationService.h"
#include "engine/content/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "game/pets/PetBase.h"
#include "game/world/Water.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The probe starts above the pet so that ground level with its feet is still below the origin.
// With the default ray length of 5 it reaches 3 below the pet's position.
constexpr float PROBE_START_HEIGHT = 2.0f;
constexpr float TILT_SETTLED = 0.01f;

void SwitchOn(engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(true);
    if (auto* system = effect->GetComponent<engine::ParticleSystem>()) system->Play();
}

void SetBaseOffset(PetBase* pet, float offset) {
    engine::NavMeshAgent* agent = pet ? pet->NavMeshAgent() : nullptr;
    if (agent) agent->SetBaseOffset(offset);
}

}  // namespace

float WaterAgentMovement::SwimmingDepth() const {
    const PetBase* pet = _pet.Get();
    // Without a pet the adult depth applies.
    return pet && pet->IsPuppy() ? _swimmingDepthPuppy : _swimmingDepthAdult;
}

void WaterAgentMovement::Awake() {
    _currentRotationX = _defaultRotationX;
    if (engine::AnimationService* animation = engine::AnimationService::Current()) {
        // The callback captures this, so OnDestroy has to remove it before the component goes
        // away.
        animation->AddAfterAnimation(*this, [this] { AfterAnimation(); });
    }
}

void WaterAgentMovement::OnDestroy() {
    if (engine::AnimationService* animation = engine::AnimationService::Current()) animation->RemoveAfterAnimation(*this);
}

void WaterAgentMovement::OnWaterEnter(const Water& water) {
    _isInsideWater = true;
    if (PetBase* pet = _pet.Get()) pet->SetInsideWater(true);
    _currentSeaLevel = water.SeaLevel();
    if (engine::GameObject* ripple = _waterRippleVFX.Get()) ripple->SetActive(true);
}

void WaterAgentMovement::OnWaterExit() {
    _currentRotationX = _defaultRotationX;
    // Set directly, not eased: once _isInsideWater is false AfterAnimation returns early and would
    // never finish the turn.
    SetArmatureTilt(_defaultRotationX);
    _isInsideWater = false;
    PetBase* pet = _pet.Get();
    if (pet) pet->SetInsideWater(false);
    SetBaseOffset(pet, 0.0f);
    SetSwimming(false);
    if (engine::GameObject* ripple = _waterRippleVFX.Get()) ripple->SetActive(false);
}

void WaterAgentMovement::FixedUpdate() {
    if (_isInsideWater) ProbeDepth();
}

void WaterAgentMovement::ProbeDepth() {
    PetBase* pet = _pet.Get();
    if (!pet) return;
    const engine::Vector3 origin = pet->GetTransform().Position() + engine::Vector3(0.0f, PROBE_START_HEIGHT, 0.0f);
    // The animal's own colliders are not ground.
    const auto hit = engine::Physics::Raycast(origin, engine::Vector3::Down(), _raycastDistance, _layerMask, false);
    // With no ground in reach the last lift and swimming state stay.
    if (!hit) return;
    // Negative where the animal must swim. With the sea at 0 and a swimming depth of 0.3, ground
    // at -1.0 gives -0.7, and a lift of 0.7 puts the body 0.3 below the surface; ground at -0.2
    // gives 0.1, so it stands.
    const float depth = hit->point.y + SwimmingDepth() - _currentSeaLevel;
    if (depth < 0.0f) {
        SetBaseOffset(pet, -depth);
        SetSwimming(true);
        return;
    }
    SetBaseOffset(pet, 0.0f);
    // Tested before SetSwimming clears the flag, so the dripping starts once, on the change from
    // swimming to standing, and not on every physics step.
    if (_isSwimming) SwitchOn(_waterDrippingVFX.Get());
    SetSwimming(false);
}

void WaterAgentMovement::SetSwimming(bool swimming) {
    _isSwimming = swimming;
    if (PetBase* pet = _pet.Get()) pet->SetIsSwimming(swimming);
}

void WaterAgentMovement::Update() {
    engine::GameObject* ripple = _waterRippleVFX.Get();
    const PetBase* pet = _pet.Get();
    if (!_isInsideWater || !ripple || !pet) return;
    const engine::Vector3 at = pet->GetTransform().Position();
    // Follows the pet sideways but stays at sea level, whatever the lift does to the body.
    ripple->GetTransform().SetPosition({at.x, _currentSeaLevel, at.z});
}

void WaterAgentMovement::AfterAnimation() {
    if (!_isInsideWater) return;
    const float goal = _isSwimming ? _swimmingRotationX : _defaultRotationX;
    // The signed shortest turn, so angles on either side of the wrap do not send the body the long
    // way round.
    const float delta = engine::Mathf::DeltaAngle(_currentRotationX, goal);
    const float step = engine::Runtime::Get().GetTime().DeltaTime() * _rotationSpeed;
    // The clamp limits the speed and stops exactly at the goal. From -90 to -110 at 30 degrees a
    // second, a frame of 0.1 s moves 3 degrees, to -93, and the whole turn takes about 0.67 s.
    _currentRotationX += std::clamp(delta, -step, step);
    // While swimming the tilt is written every frame, even when settled; otherwise the armature is
    // left alone once it is back at the default.
    if (std::fabs(engine::Mathf::DeltaAngle(_currentRotationX, goal)) > TILT_SETTLED || _isSwimming) SetArmatureTilt(_currentRotationX);
}

void WaterAgentMovement::SetArmatureTilt(float degrees) const {
    if (engine::GameObject* armature = _armature.Get()) armature->GetTransform().SetLocalRotation(engine::Quaternion::Euler(degrees, 0.0f, 0.0f));
}

void WaterAgentMovement::Describe(engine::TypeBuilder<WaterAgentMovement>& t) {
    t.Field("_pet", &WaterAgentMovement::_pet)
        .Field("_armature", &WaterAgentMovement::_armature)
        .Field("_swimmingDepthPuppy", &WaterAgentMovement::_swimmingDepthPuppy).Min(0)
        .Field("_swimmingDepthAdult", &WaterAgentMovement::_swimmingDepthAdult).Min(0)
        .Field("_rotationSpeed", &WaterAgentMovement::_rotationSpeed).Min(0)
        .Field("_swimmingRotationX", &WaterAgentMovement::_swimmingRotationX)
        .Field("_defaultRotationX", &WaterAgentMovement::_defaultRotationX)
        .Field("_raycastDistance", &WaterAgentMovement::_raycastDistance).Min(0)
        .Field("_layerMask", &WaterAgentMovement::_layerMask)
        .Field("_waterRippleVFX", &WaterAgentMovement::_waterRippleVFX)
        .Field("_waterDrippingVFX", &WaterAgentMovement::_waterDrippingVFX);
}

}  // namespace game
