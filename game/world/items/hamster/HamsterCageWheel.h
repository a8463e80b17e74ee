#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/world/items/hamster/HamsterCageItem.h"

namespace game {

// The cage's running wheel: the hamster climbs onto its mount, the wheel waits a moment and then
// spins while the mount swings the hamster to and fro; running costs the hamster energy.
class HamsterCageWheel : public HamsterCageItem {
public:
    void Use(Hamster& hamster) override;
    void CancelUse(Hamster& hamster) override;
    float CurrentRotation() const { return _currentRotation; }
    float TargetRotation() const { return _targetRotation; }
    float CurrentDelay() const { return _currentDelay; }

    void Update() override;

    static void Describe(engine::TypeBuilder<HamsterCageWheel>& t);

private:
    void Swing(float seconds);
    engine::Transform* RotationPoint() const;

    engine::Ref<engine::GameObject> _wheelRotationPoint;
    float _minRotation = -15.0f;
    float _maxRotation = 90.0f;
    float _rotationThreshold = 3.0f;
    float _hamsterRotationSpeed = 10.0f;
    float _wheelRotationSpeed = 40.0f;
    float _delayBeforeRotation = 1.5f;
    float _useExperience = 10.0f;
    float _currentDelay = 0.0f;
    float _currentRotation = 0.0f;
    float _targetRotation = 0.0f;
};

}  // namespace game
