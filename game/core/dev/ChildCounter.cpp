/*
 * Counts the mesh renderers of its owner's hierarchy, logs the total and returns it.
 */
#include "game/core/dev/ChildCounter.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "platform/log/Log.h"

#include <string>

namespace game {

int ChildCounter::CountChild() {
    // The hierarchy is searched afresh on each call, so later changes show in the next count.
    const int count = static_cast<int>(Owner().GetComponentsInChildren<engine::MeshRenderer>(true).size());
    platform::Log::Info("Count: " + std::to_string(count));
    return count;
}

void ChildCounter::Describe(engine::TypeBuilder<ChildCounter>& t) {
    t.Method("CountChild", &ChildCounter::CountChild);
}

}  // namespace game
