#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

// Stored by number; the residents' poodles use it too.
enum class DogBreed { LABRADOR = 0, BEAGLE = 1, PUG = 2, POODLE = 3, DACHSHUND = 4 };

// An owned dog. Its own rules (fetching, greeting, following adults) come with the dogs' work;
// for now it is a pet with a breed.
class Dog : public Pet {
public:
    game::DogBreed DogBreed() const { return _dogBreed; }
    // The dog took up a thrown stick: nearby dogs may follow it.
    void StartPlayingWithStick() {}

    static void Describe(engine::TypeBuilder<Dog>& t) { t.Base<Pet>().Field("_dogBreed", &Dog::_dogBreed); }

private:
    game::DogBreed _dogBreed = game::DogBreed::LABRADOR;
};

}  // namespace game
