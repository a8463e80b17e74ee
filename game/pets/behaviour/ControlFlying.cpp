/*
 * Passes the wanted flying state to the parrot's FlyMovement and finishes at once, without waiting
 * for take-off or landing.
 */
#include "game/pets/behaviour/ControlFlying.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/FlyMovement.h"

namespace game {

void ControlFlying::Describe(engine::TypeBuilder<ControlFlying>& t) {
    t.Field("SharedFlyMovement", &ControlFlying::_flyMovement).Field("IsFlying", &ControlFlying::_isFlying);
}

engine::TaskStatus ControlFlying::OnUpdate() {
    FlyMovement* flight = ValueOf(_flyMovement);
    // No flight component means Failure, and nothing is switched.
    if (!flight) return FailOnce(PET_IS_NULL);
    flight->SetFlying(_isFlying.Value());
    return engine::TaskStatus::Success;
}

}  // namespace game
