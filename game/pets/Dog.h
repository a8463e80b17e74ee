#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/Pet.h"

#include <vector>

namespace game {

class Cat;
class DogEvent;

// Stored by number; the residents' poodles use it too.
enum class DogBreed { LABRADOR = 0, BEAGLE = 1, PUG = 2, POODLE = 3, DACHSHUND = 4 };

// An owned dog: puppies follow grown dogs of their breed, dogs chase cats now and then, come to
// a toy in the player's hand and sometimes start following the player by themselves. Each rule
// only tells the tree what to do.
class Dog : public Pet {
public:
    game::DogBreed DogBreed() const { return _dogBreed; }

    void PetInteractEnter(Pet& other) override;
    void PlayerInteractEnter() override;
    void StartPlayerInteracting() override;
    bool StopInteractionParent() override;

    // Answers to the player's hand and throw channels, and to another dog taking up a stick.
    void PlayerTookInHand(Item* item);
    void OnThrowItemEvent(Item* item);
    void OnStickPlayAction(Dog* playing);
    // Tells the other dogs that this one plays with a stick.
    void StartPlayingWithStick();

    // Standing or following the player, and strictly nearer to the player than distance.
    bool IsInteractWithPlayer(float distance) const;
    // Standing and near enough to the pet to take notice of it.
    bool IsInteractWithPet(const Pet& pet) const;
    bool IsInteractWithCat() const;

    static void Describe(engine::TypeBuilder<Dog>& t);

private:
    void InteractWithDog(Dog& other);
    void InteractWithCat(Cat& cat);
    // The item is a throwable dog toy.
    static bool IsDogToy(const Item* item);

    game::DogBreed _dogBreed = game::DogBreed::LABRADOR;
    DogEvent* _playWithStickEvent = nullptr;
    int _autoFollowMinimalLoyaltyLevel = 2;
    float _autoFollowChance = 0.025f;
    std::vector<float> _autoFollowDistancePerLevel;
    float _followPlayingDuration = 30.0f;
    float _followCatProbability = 0.25f;
    float _followCatAdult = 8.0f;
    float _followCatPuppy = 4.0f;
};

}  // namespace game
