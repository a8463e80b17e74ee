#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/ui/UIScreen.h"

namespace game {

class Pet;

// The pet menu of the pet being interacted with; its buttons come with its own screen.
class PetMenu : public UIScreen {
public:
    void SetVisible(Pet* pet, bool isShow);

    static void Describe(engine::TypeBuilder<PetMenu>& t) { t.Base<UIScreen>(); }
};

}  // namespace game
