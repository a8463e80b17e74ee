#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"

namespace game {

// A trigger around a piece of house furniture: tells the furniture above it when the player comes
// near or goes away. It sits on an object of its own, on a layer the tap ray does not see, so the
// wide trigger never takes a tap meant for something nearby.
class FurniturePlayerTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<FurniturePlayerTrigger>& t);
};

}  // namespace game
