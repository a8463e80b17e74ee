#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

// An owned cat. Its own rules come with the species' work; for now it is a pet with its settings.
class Cat : public Pet {
public:
    static void Describe(engine::TypeBuilder<Cat>& t) { t.Base<Pet>(); }
};

}  // namespace game
