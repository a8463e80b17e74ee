#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"

namespace game {

// Keeps the object turned to the player's eyes (signs and faces that greet the player).
class LookAtPlayer : public engine::Component {
public:
    void Update() override;

    static void Describe(engine::TypeBuilder<LookAtPlayer>&) {}
};

}  // namespace game
