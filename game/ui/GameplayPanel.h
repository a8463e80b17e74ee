#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"

namespace game {

// The gameplay panel; its tutorial-gated buttons come with the world HUD.
class GameplayPanel : public engine::Component {
public:
    // Shows the buttons the tutorial has reached.
    void UpdateButtons();
    // The tutorial's hint on the pet-collection button; shown or hidden by the tutorial.
    engine::GameObject* PetCollectionHint() const { return nullptr; }

    static void Describe(engine::TypeBuilder<GameplayPanel>&) {}
};

}  // namespace game
