#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/world/MotionCurve.h"

namespace engine {
class Camera;
}

namespace game {

// Holds the hand item at a fixed point of the view and sways it gently along a curve.
class PlayerHand : public engine::Component {
public:
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<PlayerHand>& t);

private:
    engine::Ref<engine::Camera> _playerCamera;
    // x and y in 0..1 of the view from the bottom left, z the distance in front, units.
    engine::Vector3 _handViewportPosition;
    MotionCurve _movementCurve;
    // The largest sway displacement, local units.
    engine::Vector3 _movementOffset;
    float _movementCycleDuration = 3.0f;  // seconds
    engine::Vector3 _initialPosition;
    float _currentCycleTime = 0.0f;
};

}  // namespace game
