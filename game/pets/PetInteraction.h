#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class Pet;

// The trigger around an owned pet: turns contacts with other pets, world items and the player
// into calls on its pet, while the pet's tree runs.
class PetInteraction : public engine::Component {
public:
    Pet* OwnerPet() const { return _pet.Get(); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<PetInteraction>& t);

private:
    // The pet, when contacts may reach it now.
    Pet* ListeningPet() const;

    engine::Ref<Pet> _pet;
};

}  // namespace game
