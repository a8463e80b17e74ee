/*
 * A one-shot tree action that calls a bound callback and succeeds once it returns.
 */
#include "game/npc/behaviour/NpcCallback.h"

#include "engine/content/TypeBuilder.h"

#include <any>
#include <array>

namespace game {

void NpcCallback::Describe(engine::TypeBuilder<NpcCallback>& t) {
    t.Field("action", &NpcCallback::_action).Field("value", &NpcCallback::_value);
}

engine::TaskStatus NpcCallback::OnUpdate() {
    const engine::TreeCallback& action = _action.Value();
    if (!action) return FailOnce("no callback is bound");
    // std::any keeps the exact type, so the callback must cast to that same type.
    const std::array<std::any, 1> arguments{std::any(_value.Value())};
    action(arguments);
    return engine::TaskStatus::Success;
}

}  // namespace game
