#pragma once

#include "engine/nav/NavigationWorld.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class Random;

// Game code's view of the navigation mesh. Outside a runtime, or before a bake, queries find nothing.
class NavMesh {
public:
    static constexpr std::uint32_t ALL_AREAS = NAV_ALL_AREAS;

    static bool IsBaked();
    // The nearest mesh point within maxDistance units (a real sphere) of point.
    static std::optional<NavHit> SamplePosition(Vector3 point, float maxDistance, std::uint32_t areaMask = ALL_AREAS,
                                                std::string_view agentType = NAV_DEFAULT_AGENT_TYPE);
    // A path between two points, each snapped onto the mesh; Invalid when either is off it.
    static NavPath CalculatePath(Vector3 from, Vector3 to, std::uint32_t areaMask = ALL_AREAS,
                                 std::string_view agentType = NAV_DEFAULT_AGENT_TYPE);
    // Walks from `from` towards `to` along the surface: the edge in the way, or null when in view.
    static std::optional<NavRaycastHit> Raycast(Vector3 from, Vector3 to, std::uint32_t areaMask = ALL_AREAS,
                                                std::string_view agentType = NAV_DEFAULT_AGENT_TYPE);
    // A uniformly spread mesh point reachable from `from`, drawn from the game's random source or
    // from the one given.
    static std::optional<Vector3> RandomReachablePoint(Vector3 from, std::uint32_t areaMask = ALL_AREAS,
                                                       std::string_view agentType = NAV_DEFAULT_AGENT_TYPE);
    static std::optional<Vector3> RandomReachablePoint(Vector3 from, Random& random, std::uint32_t areaMask = ALL_AREAS,
                                                       std::string_view agentType = NAV_DEFAULT_AGENT_TYPE);

    // The index of a named area, -1 for an unknown name.
    static int GetAreaFromName(std::string_view name);
    // The mask bit of a named area; 0 for an unknown name.
    static std::uint32_t GetAreaMask(std::string_view name);
    // The union of the named areas' bits; unknown names add nothing.
    template <class... Names>
    static std::uint32_t AreaMask(const Names&... names) {
        return (0u | ... | GetAreaMask(std::string_view(names)));
    }
    // Changes an area's path cost (>= 0) until the next bake; false for an unknown area.
    static bool SetAreaCost(std::string_view area, float cost);

    // The id of an agent type in the project settings' order, -1 for a name the run does not know.
    static int GetAgentTypeId(std::string_view name);
    // Whether the game knows an agent type, or an area, by that exact name.
    static bool IsAgentType(std::string_view name) { return GetAgentTypeId(name) >= 0; }
    static bool IsArea(std::string_view name) { return GetAreaFromName(name) >= 0; }
};

}  // namespace engine
