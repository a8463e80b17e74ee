#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"

#include <functional>

namespace game {

class PetBase;

// A bird's flight: while flying, its navigation agent's base offset follows an authored curve
// between a low and a high height above the mesh; over water it keeps just above the sea; not
// flying, it sinks to the ground and reports the landing once.
class FlyMovement : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Heights at or below this count as on the ground.
    static constexpr float LANDED_OFFSET = 0.01f;

    bool IsFlying() const { return _isFlying; }
    void SetFlying(bool flying) { _isFlying = flying; }
    // Called once on each landing.
    void SetLandCallback(Callback callback) { _landCallback = std::move(callback); }
    bool IsLanded() const { return _isLanded; }
    float TargetOffset() const { return _targetOffset; }
    float SeaLevel() const { return _seaLevel; }

    void Update() override;

    static void Describe(engine::TypeBuilder<FlyMovement>& t);

private:
    void AimOverWater(const PetBase& pet);
    void AimInFlight(float step);
    void ReportLanding(float offset);

    engine::Ref<PetBase> _pet;
    bool _isFlying = true;
    float _flyOffsetLerpSpeed = 1.0f;
    float _minimalFlyOffset = 0.75f;
    float _maximalFlyOffset = 1.25f;
    engine::AnimationCurve _animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::LayerMask _sandLayerMask = engine::LayerMask::Everything();
    float _seaLevel = -6.0f;
    float _seaFlyingOffset = 0.5f;
    Callback _landCallback;
    float _currentCurvePosition = 0.0f;
    float _targetOffset = 0.0f;
    bool _isLanded = false;
    bool _hasLeftGround = false;
};

}  // namespace game
