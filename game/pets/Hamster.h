#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

// An owned hamster. Its own rules come with the species' work; for now it is a pet with its settings.
class Hamster : public Pet {
public:
    bool IsInBall() const { return false; }
    static void Describe(engine::TypeBuilder<Hamster>& t) { t.Base<Pet>(); }
};

}  // namespace game
