#pragma once

#include "engine/core/Id.h"

namespace engine {

// Agents and obstacles as the navigation world hands them out (see Id for the null rule).
using NavAgentId = Id<struct NavAgentTag>;
using NavObstacleId = Id<struct NavObstacleTag>;

}  // namespace engine
