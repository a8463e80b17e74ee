/*
 * Tilts a seesaw board to a fixed world rotation at constant speed. The first trigger sets
 * _isPassed and starts the Tilt routine, which turns the board a little each frame until it
 * reaches the target; later triggers do nothing.
 */
#include "game/minigame/SeesawTrackObstacle.h"

#include "engine/content/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"

namespace game {

void SeesawTrackObstacle::OnObstacleTrigger() {
    if (_isPassed) return;
    _isPassed = true;
    StartRoutine(Tilt());
}

engine::Routine SeesawTrackObstacle::Tilt() {
    const engine::Quaternion target = engine::Quaternion::Euler(_targetRotation);
    // The board is looked up again each frame, so the routine ends if the reference no longer
    // yields an object.
    while (engine::GameObject* board = _seesawTransform.Get()) {
        engine::Transform& transform = board->GetTransform();
        if (engine::Quaternion::Angle(transform.Rotation(), target) <= 0.0f) {
            // The angle reads 0 a little before the rotations are equal: finish on the target.
            transform.SetRotation(target);
            break;
        }
        // Scaling by frame time makes the speed independent of frame rate: at 5 degrees per second
        // a 30 degree tilt takes about 6 seconds.
        const float step = _rotationSpeed * engine::Runtime::Get().GetTime().DeltaTime();
        transform.SetRotation(engine::Quaternion::RotateTowards(transform.Rotation(), target, step));
        co_await engine::NextFrame{};
    }
}

void SeesawTrackObstacle::Describe(engine::TypeBuilder<SeesawTrackObstacle>& t) {
    t.Base<TrackObstacle>()
        .Field("_seesawTransform", &SeesawTrackObstacle::_seesawTransform)
        .Field("_targetRotation", &SeesawTrackObstacle::_targetRotation)
        .Field("_rotationSpeed", &SeesawTrackObstacle::_rotationSpeed).Min(0);
}

}  // namespace game
