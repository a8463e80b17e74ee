/*
 * Puts a hamster on the wheel, then turns the wheel and rocks the hamster until it gets off. Use
 * marks the part as occupied, resets the timers and angles and attaches the hamster to the mount;
 * Update does nothing until then. After the delay, each frame spins the wheel's own transform and
 * lets Swing tilt the mount, which carries the hamster. CancelUse undoes the attachment.
 */
#include "game/world/items/hamster/HamsterCageWheel.h"

#include "engine/content/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/pets/Hamster.h"
#include "game/world/items/hamster/HamsterCage.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

engine::Transform* PetsContainer() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->PetsContainer() : nullptr;
}

}  // namespace

engine::Transform* HamsterCageWheel::RotationPoint() const {
    engine::GameObject* point = _wheelRotationPoint.Get();
    return point ? &point->GetTransform() : nullptr;
}

void HamsterCageWheel::Use(Hamster& hamster) {
    HamsterCageItem::Use(hamster);
    // Granted on entry, so a run that is cut short keeps it.
    hamster.IncreaseExperience(_useExperience);
    hamster.SetRunningInWheel(true);
    _currentDelay = _delayBeforeRotation;
    _currentRotation = 0.0f;
    _targetRotation = 0.0f;
    engine::Transform* mount = RotationPoint();
    // Levelled before the hamster is attached, so the mount agrees with the zero angle that Swing
    // starts from.
    if (mount) mount->SetLocalRotation(engine::Quaternion::Identity());
    // The second false takes the hamster off the cage's mesh before it is placed by hand below.
    hamster.SetInteractable(false, false);
    if (const engine::Transform* point = UsePoint(hamster)) {
        hamster.GetTransform().SetPositionAndRotation(point->Position(), point->Rotation());
    }
    if (mount) hamster.GetTransform().SetParent(mount, true);
}

void HamsterCageWheel::CancelUse(Hamster& hamster) {
    HamsterCageItem::CancelUse(hamster);
    if (engine::Transform* mount = RotationPoint()) mount->SetLocalRotation(engine::Quaternion::Identity());
    hamster.SetRunningInWheel(false);
    // Still inside the cage: not tappable, but walking on the cage's mesh again.
    hamster.SetInteractable(false, true);
    // Without a game manager the parent becomes null, which still frees the hamster from the
    // mount.
    hamster.GetTransform().SetParent(PetsContainer(), true);
}

void HamsterCageWheel::Update() {
    if (!InUse()) return;
    const float seconds = engine::Runtime::Get().GetTime().DeltaTime();
    // The frame that uses up the delay also returns. With 1.5 seconds and frames of 0.5, three
    // frames wait and the fourth turns the wheel.
    if (_currentDelay > 0.0f) {
        _currentDelay -= seconds;
        return;
    }
    engine::Transform& wheel = GetTransform();
    // The angle is speed times frame time, so 40 degrees a second over 0.5 seconds turns it by 20.
    wheel.SetRotation(engine::Quaternion::AngleAxis(_wheelRotationSpeed * seconds, wheel.Forward()) * wheel.Rotation());
    Swing(seconds);
}

void HamsterCageWheel::Swing(float seconds) {
    // The easing below slows as it nears the target, so being close counts as arrival. Right after
    // Use both angles are 0, so the first swing picks a target at once.
    if (std::fabs(_targetRotation - _currentRotation) < _rotationThreshold) {
        _targetRotation = engine::Runtime::Get().GetRandom().Range(_minRotation, _maxRotation);
    }
    const float gap = std::fabs(_targetRotation - _currentRotation);
    // The step is a share of the remaining gap. From 0 towards 50 at speed 10 and frames of 0.02
    // seconds, it moves 10, then 8 of the remaining 40. On a long frame MoveTowards stops at the
    // target.
    _currentRotation = engine::Mathf::MoveTowards(_currentRotation, _targetRotation, gap * seconds * _hamsterRotationSpeed);
    if (engine::Transform* mount = RotationPoint()) mount->SetLocalEulerAngles({0.0f, 0.0f, _currentRotation});
}

void HamsterCageWheel::Describe(engine::TypeBuilder<HamsterCageWheel>& t) {
    t.Base<HamsterCageItem>()
        .Field("_wheelRotationPoint", &HamsterCageWheel::_wheelRotationPoint)
        .Field("_minRotation", &HamsterCageWheel::_minRotation)
        .Field("_maxRotation", &HamsterCageWheel::_maxRotation)
        .Field("_rotationThreshold", &HamsterCageWheel::_rotationThreshold).Min(0)
        .Field("_hamsterRotationSpeed", &HamsterCageWheel::_hamsterRotationSpeed).Min(0)
        .Field("_wheelRotationSpeed", &HamsterCageWheel::_wheelRotationSpeed)
        .Field("_delayBeforeRotation", &HamsterCageWheel::_delayBeforeRotation).Min(0)
        .Field("_useExperience", &HamsterCageWheel::_useExperience).Min(0);
}

}  // namespace game
