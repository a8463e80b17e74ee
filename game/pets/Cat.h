#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/pets/Pet.h"

#include <vector>

namespace game {

class Hamster;

// An owned cat: it keeps away from dogs, kittens follow grown cats, two cats of an age play-jump
// at each other, and now and then it chases a hamster and may carry one off. Each rule only
// tells the tree what to do.
class Cat : public Pet {
public:
    void WorldInteract(Player& player) override;
    void SetPetState(game::PetState state) override;
    bool PetInteractionAvailable() const override;
    void PetInteractEnter(Pet& other) override;
    void PetInteractExit(Pet& other) override;
    void PlayerInteractEnter() override;
    void StartPlayerInteracting() override;
    void PickUpPet(Pet& pet) override;
    void DropPetInMouth();

    // Answers to the player's hand and throw channels, and to the laser dot.
    void PlayerTookInHand(Item* item);
    void OnThrowItemEvent(Item* item);
    void OnPointerTargetEnter(engine::Transform& dot);
    void OnPointerTargetExit();

    // Standing and strictly nearer to the player than distance.
    bool IsInteractWithPlayer(float distance) const;
    bool IsPerformPlayingJump() const;
    bool IsInteractWithHamster() const;

    Pet* PetInMouth() const { return _petInMouth.Get(); }
    // The dogs the cat keeps away from, the one the tree evades first.
    std::vector<Pet*> PetEvadeList() const;
    Pet* LastEvadePet() const { return _lastEvadePet.Get(); }

    static void Describe(engine::TypeBuilder<Cat>& t);

protected:
    void UpdateValues() override;

private:
    void AddEvadeDog(Pet& dog);
    void RemoveEvadeDog(const Pet& dog);
    // Drops the dogs that went away for good; then, when the evaded one went, the next is evaded.
    void ForgetDestroyedDogs();
    void OnEvadeListChanged(bool lastEvadeRemoved);
    void InteractWithCat(Cat& other);
    void InteractWithHamster(Hamster& hamster);
    void PerformPlayingJump(const Pet& towards);

    float _followHamsterProbability = 0.1f;
    float _followHamsterDurationPuppy = 4.0f;
    float _followHamsterDurationAdult = 2.0f;
    float _followHamsterTargetDistance = 0.45f;
    float _followCatTargetDistance = 1.2f;
    float _playingJumpProbability = 0.15f;
    float _playingJumpTargetDistance = 1.0f;
    float _playingJumpDuration = 0.5f;
    std::vector<engine::Ref<Pet>> _petEvadeList;
    engine::Ref<Pet> _lastEvadePet;
    engine::Ref<Pet> _petInMouth;
    engine::Ref<Hamster> _lastHamsterInteract;
};

}  // namespace game
