/*
 * Decides how a dog reacts to other pets, to the player coming near, to a toy held or thrown, and
 * to another dog's stick play. Each entry point first checks states, distances or a random draw,
 * then acts by writing behaviour tree variables, changing the pet state or calling FollowPet with
 * a duration. The aggression flag raised for a cat chase is lowered again in
 * StopInteractionParent.
 */
#include "game/pets/Dog.h"

#include "engine/anim/Animator.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"
#include "game/core/events/DogEvent.h"
#include "game/pets/Cat.h"
#include "game/pets/PerLevel.h"
#include "game/pets/PetSettings.h"
#include "game/world/Player.h"
#include "game/world/items/ThrowableItem.h"

namespace game {
namespace {

const int GREETING_TRIGGER = engine::Animator::StringToHash("Special2");

// Used only when the list is empty; a level past its end keeps its last entry.
constexpr float DEFAULT_AUTO_FOLLOW_DISTANCE = 2.0f;
constexpr float DEFAULT_ACTION_DISTANCE = 5.0f;

float Draw() { return engine::Runtime::Get().GetRandom().Value(); }

float ActionDistance(const PetSettings* settings) {
    return settings ? settings->ActionInteractionDistance() : DEFAULT_ACTION_DISTANCE;
}

}  // namespace

// --- Meeting pets ---

void Dog::PetInteractEnter(Pet& other) {
    // A pet at its child limit is ignored whether it is a dog or a cat, and no random draw is
    // spent on it.
    if (!IsBehaviourActive() || !PetInteractionAvailable() || other.HasMaximalChildren()) return;
    if (auto* dog = dynamic_cast<Dog*>(&other)) {
        InteractWithDog(*dog);
    } else if (auto* cat = dynamic_cast<Cat*>(&other)) {
        InteractWithCat(*cat);
    }
}

void Dog::InteractWithDog(Dog& other) {
    // A dog that carries a stick is followed by the stick's own call (OnStickPlayAction).
    const bool learnsFromElder = other.PetState() == PetState::STAND && other.DogBreed() == _dogBreed && IsPuppy() &&
                                 !other.IsPuppy();
    if (learnsFromElder) FollowPet(other, FollowAdultDuration());
}

void Dog::InteractWithCat(Cat& cat) {
    // Drawn before the other tests, so each meeting uses up one random value even when the cat is
    // not standing. With a probability of 0.25 a draw of 0.2 can start a chase, while 0.25 cannot.
    const float draw = Draw();
    // An adult dog never chases a kitten.
    const bool chases = draw < _followCatProbability && cat.PetState() == PetState::STAND && (IsPuppy() || !cat.IsPuppy());
    if (!chases) return;
    SetTreeBool("IsAggressive", true);
    FollowPet(cat, IsPuppy() ? _followCatPuppy : _followCatAdult);
}

void Dog::OnStickPlayAction(Dog* playing) {
    // StartPlayingWithStick raises the event with the sender as its argument, so the comparison
    // keeps a dog from following itself if the call comes back to it.
    if (!playing || playing == this || !PetInteractionAvailable()) return;
    if (!IsInteractWithPet(*playing) || playing->HasMaximalChildren()) return;
    FollowPet(*playing, _followPlayingDuration);
}

void Dog::StartPlayingWithStick() {
    if (_playWithStickEvent) _playWithStickEvent->Raise(this);
}

bool Dog::StopInteractionParent() {
    // When the base refuses to stop, the aggression flag stays as it is.
    if (!Pet::StopInteractionParent()) return false;
    SetTreeBool("IsAggressive", false);
    return true;
}

// --- The player ---

void Dog::PlayerInteractEnter() {
    const Player* player = Player::Instance();
    // Any held item ends the method here: a toy may bring the dog over, anything else clears
    // FollowPlayer, and the chance to follow unprompted is not drawn.
    if (Item* held = player ? player->HandItem() : nullptr) {
        PlayerTookInHand(held);
        return;
    }
    if (PetState() != PetState::STAND || Level() < _autoFollowMinimalLoyaltyLevel) return;
    // With a chance of 0.025 a draw of 0.02 starts the follow and a draw of 0.025 does not.
    if (!(Draw() < _autoFollowChance)) return;
    SetPetState(PetState::FOLLOW);
    SetTreeFloat("TargetDistance", AtLevel(_autoFollowDistancePerLevel, Level(), DEFAULT_AUTO_FOLLOW_DISTANCE));
}

void Dog::StartPlayerInteracting() {
    Pet::StartPlayerInteracting();
    // Read after the base call, so a state change made there decides whether the greeting plays.
    if (PetState() != PetState::STAND) return;
    if (engine::Animator* animator = Animator()) animator->SetTrigger(GREETING_TRIGGER);
}

void Dog::PlayerTookInHand(Item* item) {
    // Writes the flag both ways, so a null item or one that is no dog toy clears an earlier true.
    // The distance is measured only at this call.
    SetTreeBool("FollowPlayer", IsDogToy(item) && IsInteractWithPlayer(ActionDistance(PetSettings())));
}

void Dog::OnThrowItemEvent(Item*) {
    // The toy left the hand: no more walking up to the player for it.
    SetTreeBool("FollowPlayer", false);
}

bool Dog::IsDogToy(const Item* item) {
    return item && item->PetType() == PetType::DOG && dynamic_cast<const ThrowableItem*>(item);
}

bool Dog::IsInteractWithPlayer(float distance) const {
    return (PetState() == PetState::STAND || PetState() == PetState::FOLLOW) && DistanceToPlayer() < distance;
}

bool Dog::IsInteractWithPet(const Pet& pet) const {
    if (PetState() != PetState::STAND) return false;
    return (pet.GetTransform().Position() - GetTransform().Position()).Magnitude() < ActionDistance(PetSettings());
}

// Draws anew on each call, so two calls in a row may disagree, and the answer is independent of
// the draw in InteractWithCat.
bool Dog::IsInteractWithCat() const { return Draw() < _followCatProbability; }


void Dog::Describe(engine::TypeBuilder<Dog>& t) {
    t.Base<Pet>()
        .Field("_dogBreed", &Dog::_dogBreed)
        .Field("_playWithStickEvent", &Dog::_playWithStickEvent)
        .Field("_autoFollowMinimalLoyaltyLevel", &Dog::_autoFollowMinimalLoyaltyLevel)
        .Min(0)
        .Field("_autoFollowChance", &Dog::_autoFollowChance)
        .Range(0, 1)
        .Field("_autoFollowDistancePerLevel", &Dog::_autoFollowDistancePerLevel)
        .Field("_followPlayingDuration", &Dog::_followPlayingDuration)
        .Min(0)
        .Field("_followCatProbability", &Dog::_followCatProbability)
        .Range(0, 1)
        .Field("_followCatAdult", &Dog::_followCatAdult)
        .Min(0)
        .Field("_followCatPuppy", &Dog::_followCatPuppy)
        .Min(0)
        .Method("PlayerTookInHand", &Dog::PlayerTookInHand)
        .Method("OnThrowItemEvent", &Dog::OnThrowItemEvent)
        .Method("OnStickPlayAction", &Dog::OnStickPlayAction);
}

}  // namespace game
