#pragma once

// The wander scene's fixed world, shared by its benchmarks and the test that checks its bake:
// a floor spanning [-50, 50] with its top at y = 0, and 20 box obstacles 2 units tall. `spread`
// widens the floor and moves the obstacles apart by that factor (their own sizes kept), so that
// more animals can stand as densely as fewer do on the scene itself; the scene is spread 1.

#include "engine/math/Vector3.h"
#include "engine/nav/NavBakeSettings.h"
#include "engine/nav/NavGeometry.h"

#include <vector>

namespace wander {

struct Box {
    engine::Vector3 center;
    engine::Vector3 size;  // full extents
};

inline std::vector<Box> WorldBoxes(float spread = 1.0f) {
    std::vector<Box> boxes{{{0, -0.5f, 0}, {100 * spread, 1, 100 * spread}}};
    for (int i = 0; i < 20; ++i) {
        const int col = i % 5;
        const int row = i / 5;
        const float x = -40.0f + 20.0f * static_cast<float>(col) + 1.5f * static_cast<float>(((7 * i) % 5) - 2);
        const float z = -36.0f + 24.0f * static_cast<float>(row) + 1.5f * static_cast<float>(((3 * i) % 5) - 2);
        const float sizeX = 2.0f + 1.5f * static_cast<float>(i % 3);
        const float sizeZ = 2.0f + static_cast<float>((i + 1) % 4);
        boxes.push_back({{x * spread, 1, z * spread}, {sizeX, 2, sizeZ}});
    }
    return boxes;
}

// The scene's agent: radius 0.3, height 1, cells 0.3 by 0.2, climb 0.9, slope 45 degrees.
inline engine::NavAgentTypeSettings AgentSettings(engine::NavAgentTypeSettings base) {
    base.radius = 0.3f;
    base.height = 1.0f;
    base.cellSize = 0.3f;
    base.cellHeight = 0.2f;
    base.maxClimb = 0.9f;
    base.maxSlope = 45.0f;
    return base;
}

// The world as navigation geometry, and the bake settings with the scene's agent.
inline engine::NavGeometry NavWorld() {
    engine::NavGeometry geometry;
    for (const Box& box : WorldBoxes()) geometry.AddBox(box.center, box.size * 0.5f);
    return geometry;
}

inline engine::NavBakeSettings NavSettings() {
    engine::NavBakeSettings settings;
    settings.agentTypes[0] = AgentSettings(settings.agentTypes[0]);
    return settings;
}

}  // namespace wander
