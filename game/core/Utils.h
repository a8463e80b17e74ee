#pragma once

#include "engine/math/Vector3.h"
#include "engine/nav/NavBakeSettings.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <span>
#include <string_view>

namespace engine {
class Component;
}

namespace game {

// Small helpers the game shares.
class Utils {
public:
    // Runs act on `context` after millis milliseconds of game time (the next frame for 0).
    static void SetTimeout(std::function<void()> act, int millis, engine::Component& context);
    // Waits one frame when seconds is 0, else that many seconds of game time; then runs act.
    static engine::Routine WaitForSeconds(float seconds, std::function<void()> act);
    // The point turned about the pivot by Euler angles in degrees.
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, engine::Vector3 angles);
    // Whether the object carries a component of type T.
    template <class T>
    static bool HasComponent(const engine::GameObject& object) {
        return object.GetComponent<T>() != nullptr;
    }
    // The index of the agent type of that exact name among the navigation settings (the first
    // match), or -1.
    static int GetAgentTypeIDByName(std::span<const engine::NavAgentTypeSettings> agentTypes,
                                    std::string_view agentTypeName);
};

}  // namespace game
