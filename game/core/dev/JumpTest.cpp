/*
 * Moves an object once along an arc. Start captures both ends, so a target that moves later does
 * not bend the path; Update then adds up frame time and asks JumpPosition for the place at that
 * share of the duration.
 */
#include "game/core/dev/JumpTest.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace game {
namespace {

float Blend(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

engine::Vector3 JumpTest::JumpPosition(engine::Vector3 from, engine::Vector3 to, float height, float t) {
    // The last frame can overshoot the duration; the clamp keeps the object from passing the end.
    t = std::clamp(t, 0.0f, 1.0f);
    // The lift is 0 at both ends and equals height at t = 0.5; with height 2 and t = 0.25 it is 4
    // * 2 * 0.25 * 0.75 = 1.5.
    return {Blend(from.x, to.x, t), Blend(from.y, to.y, t) + 4.0f * height * t * (1.0f - t), Blend(from.z, to.z, t)};
}

void JumpTest::Start() {
    _start = GetTransform().Position();
    const engine::GameObject* landing = target.Get();
    _end = landing ? landing->GetTransform().Position() : _start;
}

void JumpTest::Update() {
    if (_elapsed >= jumpDuration) return;
    _elapsed += engine::Runtime::Get().GetTime().DeltaTime();
    const float t = jumpDuration > 0.0f ? _elapsed / jumpDuration : 1.0f;
    GetTransform().SetPosition(JumpPosition(_start, _end, jumpHeight, t));
}

void JumpTest::Describe(engine::TypeBuilder<JumpTest>& t) {
    t.Field("target", &JumpTest::target)
        .Field("jumpDuration", &JumpTest::jumpDuration).Min(0)
        .Field("jumpHeight", &JumpTest::jumpHeight);
}

}  // namespace game
