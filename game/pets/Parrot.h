#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

// An owned parrot. Its own rules come with the species' work; for now it is a pet with its settings.
class Parrot : public Pet {
public:
    static void Describe(engine::TypeBuilder<Parrot>& t) { t.Base<Pet>(); }
};

}  // namespace game
