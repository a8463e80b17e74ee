/*
 * Decides how a cat reacts to other pets, to the player and to a pointer dot, mostly by writing
 * variables its behaviour tree reads. Meeting a pet first records a dog to evade, then may start a
 * follow or a play jump. _petEvadeList holds the dogs nearby and _lastEvadePet the one the tree
 * evades; the two and the tree are kept in step by OnEvadeListChanged. A pet in the mouth blocks
 * new interactions until it is dropped.
 */
#include "game/pets/Cat.h"

#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"
#include "game/pets/Dog.h"
#include "game/pets/Hamster.h"
#include "game/pets/PetSettings.h"
#include "game/world/Player.h"
#include "game/world/items/ThrowableItem.h"

#include <algorithm>

namespace game {
namespace {

const int GREETING_TRIGGER = engine::Animator::StringToHash("Meowing");

constexpr float DEFAULT_ACTION_DISTANCE = 5.0f;

float Draw() { return engine::Runtime::Get().GetRandom().Value(); }

}  // namespace

// --- Taps and state ---

void Cat::WorldInteract(Player& player) {
    // A tap while it carries a pet only makes it let go.
    if (PetInMouth()) {
        DropPetInMouth();
        return;
    }
    Pet::WorldInteract(player);
}

void Cat::SetPetState(game::PetState state) {
    Pet::SetPetState(state);
    // Carrying is possible only while standing, so a change to another state lets the pet go.
    if (state != PetState::STAND && PetInMouth()) DropPetInMouth();
}

bool Cat::PetInteractionAvailable() const { return !PetInMouth() && Pet::PetInteractionAvailable(); }

void Cat::StartPlayerInteracting() {
    Pet::StartPlayerInteracting();
    // Read after the base call, which may have changed the state.
    if (PetState() != PetState::STAND) return;
    if (engine::Animator* animator = Animator()) animator->SetTrigger(GREETING_TRIGGER);
}

void Cat::PickUpPet(Pet& pet) {
    _petInMouth = engine::Ref<Pet>(&pet);
    pet.OnPetPickedUp(*this);
}

void Cat::DropPetInMouth() {
    // The carried pet is told before the reference to it is cleared.
    if (Pet* carried = PetInMouth()) carried->OnPetDropped();
    _petInMouth = {};
    SetTreeBool("FollowPlayer", false);
}

// --- Meeting pets ---

void Cat::PetInteractEnter(Pet& other) {
    if (!IsBehaviourActive()) return;
    // Comes before the availability check, so a standing cat notes a dog even while it carries a
    // pet.
    if (PetState() == PetState::STAND && dynamic_cast<Dog*>(&other)) AddEvadeDog(other);
    if (!PetInteractionAvailable() || other.HasMaximalChildren()) return;
    if (auto* cat = dynamic_cast<Cat*>(&other)) {
        InteractWithCat(*cat);
    } else if (auto* hamster = dynamic_cast<Hamster*>(&other)) {
        InteractWithHamster(*hamster);
    }
}

// Called for any kind of pet; one that is not on the evade list changes nothing.
void Cat::PetInteractExit(Pet& other) { RemoveEvadeDog(other); }

void Cat::AddEvadeDog(Pet& dog) {
    // A grown cat is not afraid of a puppy.
    if (!IsPuppy() && dog.IsPuppy()) return;
    // This may empty the list and write HasNearbyPet as false; the writes below then set it true
    // again.
    ForgetDestroyedDogs();
    // A second contact of the same dog (two colliders, or a trigger that fires twice) adds nothing.
    const bool known = std::any_of(_petEvadeList.begin(), _petEvadeList.end(),
                                   [&dog](const engine::Ref<Pet>& evaded) { return evaded.Get() == &dog; });
    if (!known) _petEvadeList.emplace_back(&dog);
    // The latest contact becomes the one to evade, even if the dog was already listed.
    _lastEvadePet = engine::Ref<Pet>(&dog);
    if (engine::BehaviorTree* tree = BehaviorTree()) {
        tree->SetVariableValue("HasNearbyPet", true);
        tree->SetVariableValue("EvadePet", &dog.Owner());
    }
}

void Cat::RemoveEvadeDog(const Pet& dog) {
    const auto found = std::find_if(_petEvadeList.begin(), _petEvadeList.end(),
                                    [&dog](const engine::Ref<Pet>& evaded) { return evaded.Get() == &dog; });
    if (found == _petEvadeList.end()) return;
    _petEvadeList.erase(found);
    // Must come before the list change is handled, which takes the front entry and uses it without
    // a null check.
    ForgetDestroyedDogs();
    OnEvadeListChanged(_lastEvadePet.Get() == &dog);
}

void Cat::ForgetDestroyedDogs() {
    const size_t before = _petEvadeList.size();
    std::erase_if(_petEvadeList, [](const engine::Ref<Pet>& evaded) { return !evaded.Get(); });
    // A null last dog means that it was among the destroyed, so a new one has to be chosen.
    if (_petEvadeList.size() != before) OnEvadeListChanged(!_lastEvadePet.Get());
}

// Expects a list free of destroyed dogs. With dogs A and B listed and B evaded, removing B makes A
// the target, while removing A leaves the tree on B.
void Cat::OnEvadeListChanged(bool lastEvadeRemoved) {
    engine::BehaviorTree* tree = BehaviorTree();
    if (_petEvadeList.empty()) {
        _lastEvadePet = {};
        if (tree) tree->SetVariableValue("HasNearbyPet", false);
        return;
    }
    if (!lastEvadeRemoved) return;
    _lastEvadePet = _petEvadeList.front();
    if (tree) tree->SetVariableValue("EvadePet", &_lastEvadePet.Get()->Owner());
}

std::vector<Pet*> Cat::PetEvadeList() const {
    std::vector<Pet*> dogs;
    for (const engine::Ref<Pet>& evaded : _petEvadeList) {
        if (Pet* dog = evaded.Get()) dogs.push_back(dog);
    }
    return dogs;
}

void Cat::UpdateValues() {
    Pet::UpdateValues();
    // Catches a dog that was destroyed without an exit call, which would otherwise leave
    // HasNearbyPet set.
    ForgetDestroyedDogs();
}

// A kitten follows a grown cat; two cats of the same age group may play.
void Cat::InteractWithCat(Cat& other) {
    if (other.PetState() != PetState::STAND) return;
    if (IsPuppy() && !other.IsPuppy()) {
        // The play jump and the hamster chase write this same variable, so each sets its own
        // distance when it begins.
        SetTreeFloat("TargetDistance", _followCatTargetDistance);
        FollowPet(other, FollowAdultDuration());
        return;
    }
    if (IsPuppy() != other.IsPuppy()) return;  // a grown cat pays no heed to a kitten
    // One draw decides for both cats: 0.2 against a probability of 0.3 makes both jump.
    if (!(Draw() < _playingJumpProbability)) return;
    PerformPlayingJump(other);
    other.PerformPlayingJump(*this);
}

void Cat::InteractWithHamster(Hamster& hamster) {
    // The same hamster is not chased twice running; another must be chased in between. A kitten
    // chases only young hamsters, a grown cat any age.
    const bool chases = Draw() < _followHamsterProbability && _lastHamsterInteract.Get() != &hamster &&
                        (!IsPuppy() || hamster.IsPuppy()) && hamster.PetState() == PetState::STAND && !hamster.InsideBall();
    if (!chases) return;
    SetTreeBool("IsAggressive", !IsPuppy());
    SetTreeFloat("TargetDistance", _followHamsterTargetDistance);
    FollowPet(hamster, IsPuppy() ? _followHamsterDurationPuppy : _followHamsterDurationAdult);
    // Remembered only after a chase starts, so a failed draw leaves this hamster open for the next
    // meeting.
    _lastHamsterInteract = engine::Ref<Hamster>(&hamster);
}

void Cat::PerformPlayingJump(const Pet& towards) {
    // Only the tree hears of it: a play jump is no follow link.
    engine::BehaviorTree* tree = BehaviorTree();
    if (!tree) return;
    tree->SetVariableValue("TargetDistance", _playingJumpTargetDistance);
    tree->SetVariableValue("PlayingJump", true);
    tree->SetVariableValue("FollowPet", true);
    tree->SetVariableValue("FollowPetTransform", &towards.GetTransform());
    tree->SetVariableValue("FollowDuration", _playingJumpDuration);
}

// --- The player ---

void Cat::PlayerInteractEnter() {
    const Player* player = Player::Instance();
    // An empty hand is skipped here and leaves FollowPlayer as it was.
    if (Item* held = player ? player->HandItem() : nullptr) PlayerTookInHand(held);
}

// An item that is not a throwable cat toy, or null, clears FollowPlayer. With the default reach of
// 5, a toy at 4.9 units attracts a standing cat and one at 5 does not.
void Cat::PlayerTookInHand(Item* item) {
    if (PetInMouth()) return;
    const float reach = PetSettings() ? PetSettings()->ActionInteractionDistance() : DEFAULT_ACTION_DISTANCE;
    const bool catToy = item && item->PetType() == PetType::CAT && dynamic_cast<const ThrowableItem*>(item);
    SetTreeBool("FollowPlayer", catToy && IsInteractWithPlayer(reach));
}

void Cat::OnThrowItemEvent(Item*) {
    // The toy left the hand: no more walking up to the player for it.
    if (!PetInMouth()) SetTreeBool("FollowPlayer", false);
}

void Cat::OnPointerTargetEnter(engine::Transform& dot) {
    SetTreeBool("IsLaserPointer", true);
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->SetVariableValue("Target", &dot);
}

void Cat::OnPointerTargetExit() {
    SetTreeBool("IsLaserPointer", false);
    if (engine::BehaviorTree* tree = BehaviorTree()) {
        // The cast gives the null the same pointer type that OnPointerTargetEnter writes.
        tree->SetVariableValue("Target", static_cast<engine::Transform*>(nullptr));
    }
}

bool Cat::IsInteractWithPlayer(float distance) const {
    return PetState() == PetState::STAND && DistanceToPlayer() < distance;
}

// Draws afresh on each call, so two calls in a row can disagree.
bool Cat::IsPerformPlayingJump() const { return Draw() < _playingJumpProbability; }

bool Cat::IsInteractWithHamster() const { return Draw() < _followHamsterProbability; }



void Cat::Describe(engine::TypeBuilder<Cat>& t) {
    t.Base<Pet>()
        .Field("_followHamsterProbability", &Cat::_followHamsterProbability)
        .Range(0, 1)
        .Field("_followHamsterDurationPuppy", &Cat::_followHamsterDurationPuppy)
        .Min(0)
        .Field("_followHamsterDurationAdult", &Cat::_followHamsterDurationAdult)
        .Min(0)
        .Field("_followHamsterTargetDistance", &Cat::_followHamsterTargetDistance)
        .Min(0)
        .Field("_followCatTargetDistance", &Cat::_followCatTargetDistance)
        .Min(0)
        .Field("_playingJumpProbability", &Cat::_playingJumpProbability)
        .Range(0, 1)
        .Field("_playingJumpTargetDistance", &Cat::_playingJumpTargetDistance)
        .Min(0)
        .Field("_playingJumpDuration", &Cat::_playingJumpDuration)
        .Min(0)
        .Method("PlayerTookInHand", &Cat::PlayerTookInHand)
        .Method("OnThrowItemEvent", &Cat::OnThrowItemEvent);
}

}  // namespace game
