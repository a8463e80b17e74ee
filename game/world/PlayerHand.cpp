/*
 * Sets the hand at a chosen viewport point on Start, then on each Update adds a curve-driven share
 * of one offset to the local position captured there.
 */
#include "game/world/PlayerHand.h"

#include "engine/content/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"

#include <cmath>

namespace game {

void PlayerHand::Start() {
    if (const engine::Camera* camera = _playerCamera.Get()) {
        GetTransform().SetPosition(camera->ViewportToWorldPoint(_handViewportPosition));
    }
    _initialPosition = GetTransform().LocalPosition();
}

void PlayerHand::Update() {
    // A zero duration would divide by zero below, so the hand keeps its place instead.
    if (_movementCycleDuration <= 0.0f) return;
    const float deltaTime = engine::Runtime::Get().GetTime().DeltaTime();
    // The remainder carries over: with 3 seconds, 2.9 plus 0.2 wraps to 0.1.
    _currentCycleTime = std::fmod(_currentCycleTime + deltaTime, _movementCycleDuration);
    const float t = _movementCurve.Evaluate(_currentCycleTime / _movementCycleDuration);
    // Measured from the rest position, not the current one, so the sway cannot drift.
    GetTransform().SetLocalPosition(_initialPosition + _movementOffset * engine::Mathf::Clamp01(t));
}

void PlayerHand::Describe(engine::TypeBuilder<PlayerHand>& t) {
    t.Field("_playerCamera", &PlayerHand::_playerCamera)
        .Field("_handViewportPosition", &PlayerHand::_handViewportPosition)
        .Field("_movementCurve", &PlayerHand::_movementCurve)
        .Field("_movementOffset", &PlayerHand::_movementOffset)
        .Field("_movementCycleDuration", &PlayerHand::_movementCycleDuration).Min(0);
}

}  // namespace game
