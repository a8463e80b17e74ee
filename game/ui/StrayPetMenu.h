#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"

namespace game {

class StrayPet;

// The holder of the stray-pet menu; shown and hidden by plain activation.
class StrayPetMenu : public engine::Component {
public:
    void SetVisible(StrayPet* strayPet, bool isShow);

    static void Describe(engine::TypeBuilder<StrayPetMenu>&) {}
};

}  // namespace game
