#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// Turns an animal's head towards a target over its animated pose, no further than a critical
// angle, blending in while on and back to the animation while off.
class HeadRotation : public engine::Component {
public:
    bool ControlHead() const { return _controlHead; }
    void SetControlHead(bool control) { _controlHead = control; }
    void SetLookAtTarget(engine::Transform* target);
    // 0 (animation only) .. 1 (fully looking).
    float RotationTime() const { return _rotationTime; }

    void Awake() override;
    void Start() override;
    // The head's rotation as the frame began, before the animation poses it.
    void LateUpdate() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<HeadRotation>& t);

private:
    void AfterAnimation();
    void Look(engine::Transform& head, float seconds);
    void Release(engine::Transform& head, float seconds);
    engine::Transform* Head() const;
    engine::Quaternion ParentRotation(const engine::Transform& head) const;

    engine::Ref<engine::GameObject> _head;
    engine::Ref<engine::GameObject> _headParent;
    engine::Vector3 _eulerOffset{43.0f, 0.0f, 0.0f};
    float _criticalAngle = 60.0f;
    float _rotationSpeed = 2.0f;
    bool _controlHead = false;
    engine::Ref<engine::GameObject> _lookAtTarget;

    engine::Quaternion _rotationOffset = engine::Quaternion::Identity();
    engine::Quaternion _expectedRotation = engine::Quaternion::Identity();
    engine::Quaternion _animatorRotation = engine::Quaternion::Identity();
    engine::Quaternion _frameStartRotation = engine::Quaternion::Identity();
    float _rotationTime = 0.0f;
};

}  // namespace game
