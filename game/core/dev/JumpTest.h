#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

// A test aid: its object jumps to the target along a parabola once, from where both stood at start.
class JumpTest : public engine::Component {
public:
    // Where the jump is at a share 0..1 of its duration: the straight line, lifted by the arc.
    static engine::Vector3 JumpPosition(engine::Vector3 from, engine::Vector3 to, float height, float t);

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<JumpTest>& t);

private:
    engine::Ref<engine::GameObject> target;
    float jumpDuration = 5.0f;
    float jumpHeight = 2.0f;
    engine::Vector3 _start;
    engine::Vector3 _end;
    float _elapsed = 0.0f;
};

}  // namespace game
