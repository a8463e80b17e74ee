#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

// An owned cat. Its own rules come with the species' work; for now it is a pet with its settings.
class Cat : public Pet {
public:
    // The laser dot came onto the cat, or left it.
    void OnPointerTargetEnter(engine::Transform&) {}
    void OnPointerTargetExit() {}
    static void Describe(engine::TypeBuilder<Cat>& t) { t.Base<Pet>(); }
};

}  // namespace game
