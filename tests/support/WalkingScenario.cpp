/*
 * Moves the player of a shipped-game scenario by writing joystick axes into the input state and
 * running frames. WalkTo hands a distance check to WalkTowards, which steers afresh before each
 * frame. Run must have left a game open with a player in it before any of this is called.
 */
#include "tests/support/WalkingScenario.h"

#include "engine/input/InputService.h"
#include "engine/object/Transform.h"
#include "game/world/Player.h"

namespace testing_support {

float Flat(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}

game::Player& WalkingScenario::ThePlayer() { return *game::Player::Instance(); }

engine::Vector3 WalkingScenario::PlayerPosition() { return ThePlayer().GetTransform().Position(); }

void WalkingScenario::PlaceAt(engine::Vector3 position) {
    // The controller is off while the position is set, then two frames run with it back on before
    // the caller goes on.
    ThePlayer().EnableCharacterController(false);
    ThePlayer().GetTransform().SetPosition(position);
    ThePlayer().EnableCharacterController(true);
    Frames(2);
}

bool WalkingScenario::WalkTowards(engine::Vector3 target, const std::function<bool()>& done, float seconds) {
    engine::InputState& input = _app->Runtime().Service<engine::InputService>()->State();
    bool reached = false;
    // The default 20 seconds allow 1200 frames; done() is asked before each, so a player already
    // there doesn't move.
    for (int frame = 0; frame < seconds * 60 && !(reached = done()); ++frame) {
        engine::Vector3 toTarget = target - PlayerPosition();
        toTarget.y = 0;
        // The axes follow the player's own facing, so a target straight to its right gives 1
        // horizontal and 0 vertical.
        const engine::Vector3 local = ThePlayer().GetTransform().InverseTransformDirection(toTarget.Normalized());
        input.SetAxis(engine::InputState::HORIZONTAL, local.x);
        input.SetAxis(engine::InputState::VERTICAL, local.z);
        Frames(1);
    }
    input.SetAxis(engine::InputState::HORIZONTAL, 0);
    input.SetAxis(engine::InputState::VERTICAL, 0);
    return reached;
}

bool WalkingScenario::WalkTo(engine::Vector3 target, float within, float seconds) {
    return WalkTowards(target, [this, target, within] { return Flat(PlayerPosition(), target) < within; }, seconds);
}

}  // namespace testing_support
