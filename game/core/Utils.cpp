/*
 * Holds stateless helpers for delayed calls, pivot rotation and agent type lookup. SetTimeout
 * converts milliseconds to seconds and starts WaitForSeconds on the context component.
 */
#include "game/core/Utils.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Component.h"

namespace game {

void Utils::SetTimeout(std::function<void()> act, int millis, engine::Component& context) {
    context.StartRoutine(WaitForSeconds(static_cast<float>(millis) / 1000.0f, std::move(act)));
}

engine::Routine Utils::WaitForSeconds(float seconds, std::function<void()> act) {
    if (seconds == 0.0f) {
        co_await engine::NextFrame{};
    } else {
        co_await engine::WaitSeconds{seconds};
    }
    // Calling an empty std::function would throw, so one is skipped.
    if (act) act();
}

engine::Vector3 Utils::RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, engine::Vector3 angles) {
    // Rotates the offset from the pivot, then adds the pivot back: pivot (1,0,0) and point (2,0,0)
    // give the offset (1,0,0), which a half turn about y makes (-1,0,0), so the result is (0,0,0).
    return engine::Quaternion::Euler(angles) * (point - pivot) + pivot;
}

int Utils::GetAgentTypeIDByName(std::span<const engine::NavAgentTypeSettings> agentTypes,
                                std::string_view agentTypeName) {
    for (size_t i = 0; i < agentTypes.size(); ++i) {
        if (agentTypes[i].name == agentTypeName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace game
