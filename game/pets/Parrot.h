#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/pets/Hamster.h"
#include "game/pets/Pet.h"

namespace game {

class FlyMovement;

class Poop;

// An owned parrot: it flies (FlyMovement), may pick up a hamster it meets on the ground and carry
// it until it lands, and carries a poop it collected in its paws until the player takes it.
class Parrot : public Pet {
public:
    engine::Transform* MountTransform() const override;
    engine::Transform* PawsTransform() const;
    game::FlyMovement* FlyMovement() const;
    // The poop it carries; set by the poop itself.
    game::Poop* PawsPoop() const;
    void SetPawsPoop(game::Poop* poop);
    // The pet it carries; null when none.
    Pet* PetMount() const { return _petMount.Get(); }
    Hamster* LastHamsterInteract() const { return _lastHamsterInteract.Get(); }

    void WorldInteract(Player& player) override;
    void PetInteractEnter(Pet& other) override;
    void PickUpPet(Pet& pet) override;
    // A landing drops what it carries.
    void OnLand();
    void DropPetMount();
    void StopCollectingPoop() const;
    bool IsInteractWithHamster() const;

    void OnEnable() override;

    static void Describe(engine::TypeBuilder<Parrot>& t);

protected:
    void InitBehaviourTreeValues() override;
    void OnSlope() override;

private:
    engine::Ref<game::FlyMovement> _flyMovement;
    engine::Ref<engine::GameObject> _pawsTransform;
    engine::Ref<engine::GameObject> _mountTransform;
    float _followHamsterProbability = 0.1f;
    engine::Ref<Hamster> _lastHamsterInteract;
    engine::Ref<Pet> _petMount;
    engine::Ref<game::Poop> _pawsPoop;
};

}  // namespace game
