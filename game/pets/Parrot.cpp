/*
 * Handles a parrot's taps, meetings with other pets and landings, and falls back to Pet for the
 * rest. A hamster taken in PetInteractEnter stays in _petMount until a landing, reported through
 * the callback set in OnEnable, reaches DropPetMount. A tap on a loaded parrot does not take the
 * hamster off; it only ends the flight. Carried pets and poop are held as Ref handles, so they are
 * tested for null before use.
 */
#include "game/pets/Parrot.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/pets/FlyMovement.h"
#include "game/pets/Hamster.h"
#include "game/world/Player.h"
#include "game/world/items/Poop.h"

namespace game {
namespace {

engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* found = object.Get();
    return found ? &found->GetTransform() : nullptr;
}

}  // namespace

engine::Transform* Parrot::MountTransform() const { return TransformOf(_mountTransform); }
engine::Transform* Parrot::PawsTransform() const { return TransformOf(_pawsTransform); }
game::FlyMovement* Parrot::FlyMovement() const { return _flyMovement.Get(); }
game::Poop* Parrot::PawsPoop() const { return _pawsPoop.Get(); }
void Parrot::SetPawsPoop(game::Poop* poop) { _pawsPoop = engine::Ref<game::Poop>(poop); }

// The callback captures this and is the link from the flight component to OnLand, and so to
// dropping the mount.
void Parrot::OnEnable() {
    if (game::FlyMovement* flight = FlyMovement()) flight->SetLandCallback([this] { OnLand(); });
}

void Parrot::InitBehaviourTreeValues() {
    Pet::InitBehaviourTreeValues();
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->SetVariableValue("FlyMovement", FlyMovement());
}

void Parrot::OnSlope() {
    Pet::OnSlope();
    if (game::FlyMovement* flight = FlyMovement()) flight->SetFlying(true);
}

void Parrot::WorldInteract(Player& player) {
    if (!IsBehaviorStarted()) return;
    if (PetMount()) {
        // It sinks; the landing lets the hamster go.
        if (game::FlyMovement* flight = FlyMovement()) flight->SetFlying(false);
        _petState = PetState::STAND;
        return;
    }
    if (game::Poop* poop = PawsPoop()) {
        poop->CancelUse(*this);
        poop->Pickup(player);
        return;
    }
    Pet::WorldInteract(player);
}

// The parrot must have a running tree, be on the ground and carry nothing. The hamster must stand
// outside its ball and not be the last one carried, so the same hamster is not taken twice in a
// row.
void Parrot::PetInteractEnter(Pet& other) {
    const engine::BehaviorTree* tree = BehaviorTree();
    const game::FlyMovement* flight = FlyMovement();
    if (!tree || !tree->IsRunning() || !tree->Enabled()) return;
    if ((flight && flight->IsFlying()) || PetMount() || PawsPoop()) return;
    auto* hamster = dynamic_cast<Hamster*>(&other);
    if (!hamster || !IsInteractWithHamster()) return;
    if (hamster == LastHamsterInteract() || hamster->PetState() != PetState::STAND || hamster->InsideBall()) return;
    PickUpPet(*hamster);
    _lastHamsterInteract = engine::Ref<Hamster>(hamster);
    _petState = PetState::FOLLOW;
}

void Parrot::PickUpPet(Pet& pet) {
    _petMount = engine::Ref<Pet>(&pet);
    pet.OnPetPickedUp(*this);
}

void Parrot::OnLand() {
    if (PetMount()) DropPetMount();
}

void Parrot::DropPetMount() {
    Pet* mount = PetMount();
    if (!mount) return;
    // The mount is told while _petMount still points at it; the link is cleared afterwards.
    mount->OnPetDropped();
    _petMount = {};
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->SetVariableValue("FollowPlayer", false);
}

void Parrot::StopCollectingPoop() const {
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->SetVariableValue("IsCollectingPoop", false);
}

bool Parrot::IsInteractWithHamster() const {
    // A draw of 0.05 passes the default probability of 0.1, a draw of 0.3 does not.
    return engine::Runtime::Get().GetRandom().Value() < _followHamsterProbability;
}

void Parrot::Describe(engine::TypeBuilder<Parrot>& t) {
    t.Base<Pet>()
        .Field("_flyMovement", &Parrot::_flyMovement)
        .Field("_pawsTransform", &Parrot::_pawsTransform)
        .Field("_mountTransform", &Parrot::_mountTransform)
        .Field("_followHamsterProbability", &Parrot::_followHamsterProbability).Range(0, 1);
}

}  // namespace game
