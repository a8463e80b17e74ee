#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"

namespace game {

// A test aid for models: how many meshes an object and its children draw.
class ChildCounter : public engine::Component {
public:
    // Logs "Count: " and the number of mesh renderers on the object and below it; returns it.
    int CountChild();

    static void Describe(engine::TypeBuilder<ChildCounter>& t);
};

}  // namespace game
