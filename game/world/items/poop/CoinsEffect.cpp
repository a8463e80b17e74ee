/*
 * Lifts the effect and spins it around its y axis each frame, scaled by frame time, until its age
 * reaches the lifetime and its object is destroyed.
 */
#include "game/world/items/poop/CoinsEffect.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"

namespace game {

void CoinsEffect::Update() {
    engine::Runtime& runtime = engine::Runtime::Get();
    const float deltaTime = runtime.GetTime().DeltaTime();
    _age += deltaTime;
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + engine::Vector3{0.0f, _riseSpeed * deltaTime, 0.0f});
    transform.SetLocalRotation(transform.LocalRotation() * engine::Quaternion::Euler(0.0f, _spinSpeed * deltaTime, 0.0f));
    // Tested after the move, so a lifetime of 1 with frames of 0.4 seconds ends on the third
    // frame.
    if (_age >= _lifetime) runtime.Destroy(Owner());
}

void CoinsEffect::Describe(engine::TypeBuilder<CoinsEffect>& t) {
    t.Field("_lifetime", &CoinsEffect::_lifetime).Above(0)
        .Field("_riseSpeed", &CoinsEffect::_riseSpeed)
        .Field("_spinSpeed", &CoinsEffect::_spinSpeed);
}

}  // namespace game
