#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"

namespace game {

class Poop;

// An owned parrot. Its own rules come with the species' work; for now it is a pet with its settings.
class Parrot : public Pet {
public:
    // Where a collected poop is held, the poop held there, and the end of collecting.
    engine::Transform* PawsTransform() const { return MountTransform(); }
    game::Poop* PawsPoop() const { return nullptr; }
    void SetPawsPoop(game::Poop*) {}
    void StopCollectingPoop() {}
    static void Describe(engine::TypeBuilder<Parrot>& t) { t.Base<Pet>(); }
};

}  // namespace game
