#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"

namespace game {

// The agility track's pet picker; shown and hidden by plain activation.
class MiniGamePanel : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MiniGamePanel>&) {}
};

}  // namespace game
