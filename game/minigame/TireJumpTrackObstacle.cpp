/*
 * Moves the tire up and down between 0 and _maximalHeight at a steady speed, with _currentHeight
 * and _isMoveUp as the state carried between frames.
 */
#include "game/minigame/TireJumpTrackObstacle.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"

namespace game {

void TireJumpTrackObstacle::Update() {
    const float step = _moveSpeed * engine::Runtime::Get().GetTime().DeltaTime();
    // The turn takes a frame of its own, so the height may pass a bound by one step.
    if (_isMoveUp) {
        // At the default 0.3 per second, the climb to 0.5 takes about 1.7 seconds.
        if (_currentHeight < _maximalHeight) _currentHeight += step;
        else _isMoveUp = false;
    } else {
        if (_currentHeight >= 0.0f) _currentHeight -= step;
        else _isMoveUp = true;
    }
    // Local x and z are forced to 0, so the tire's place on the track must come from its parent.
    if (engine::GameObject* tire = _tireTransform.Get()) tire->GetTransform().SetLocalPosition({0.0f, _currentHeight, 0.0f});
}

void TireJumpTrackObstacle::Describe(engine::TypeBuilder<TireJumpTrackObstacle>& t) {
    t.Base<TrackObstacle>()
        .Field("_tireTransform", &TireJumpTrackObstacle::_tireTransform)
        .Field("_maximalHeight", &TireJumpTrackObstacle::_maximalHeight).Min(0)
        .Field("_moveSpeed", &TireJumpTrackObstacle::_moveSpeed).Min(0);
}

}  // namespace game
