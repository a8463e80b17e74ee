#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// A scripted jump on a parabola from where the pet stands to the target, after a short wind-up.
// The pet's collider and agent are off in the air and take the two flags when it lands; the
// trees set both, so no pet lands without them.
class PetJump : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<PetJump>& t);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    engine::Vector3 PointAt(float s) const;

    SharedPet _sharedPet;
    engine::SharedTransform _transformTarget;
    engine::SharedFloat _jumpWaitTime{0.5f};
    engine::SharedFloat _jumpDuration{1.0f};
    engine::SharedFloat _jumpHeightMultiplier{0.2f};
    engine::SharedBool _isEnablePetCollider{false};
    engine::SharedBool _isEnableNavMeshAgent{false};
    engine::SharedBool _isStaticHeight{false};
    engine::SharedFloat _jumpHeight{1.0f};
    engine::AnimationCurve _jumpUpCurve;
    engine::AnimationCurve _jumpDownCurve;

    const engine::AnimationCurve* _curve = nullptr;
    engine::Vector3 _start;
    engine::Vector3 _end;
    float _height = 0.0f;
    float _waitTimer = 0.0f;
    float _jumpTimer = 0.0f;
    bool _jumping = false;
};

}  // namespace game
