#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "game/pets/Pet.h"

#include <vector>

namespace game {

class HamsterBall;
class HamsterCage;

// An owned hamster. It may roll about in a hamster ball, live in a hamster cage (walking on the
// cage's own mesh, running in the wheel, drinking from the bottle, resting better), evades every
// other kind of pet, and can be carried off by a cat or a parrot.
class Hamster : public Pet {
public:
    HamsterCage* CurrentHamsterCage() const;
    HamsterBall* CurrentHamsterBall() const;
    bool InsideBall() const { return CurrentHamsterBall() != nullptr; }
    bool RunningInWheel() const { return _runningInWheel; }
    void SetRunningInWheel(bool running) { _runningInWheel = running; }
    // The pet given to the tree to evade; null when none is near.
    Pet* LastEvadePet() const { return _lastEvadePet.Get(); }
    std::vector<Pet*> PetEvadeList() const;

    void WorldInteract(Player& player) override;
    void StartPlayerInteracting() override;
    bool PetInteractionAvailable() const override;
    // After a load: back into a free cage of its kind closer than _insideCageDistance.
    void SpawnedOnLoad() override;
    void PetInteractEnter(Pet& other) override;
    void PetInteractExit(Pet& other) override;
    // Carried by a cat (in its mouth) or a parrot (in its paws): inert under the carrier's mount.
    void OnPetPickedUp(Pet& carrier) override;
    void OnPetDropped() override;

    // Into the ball, which then follows the hamster; out of it into the player's hand.
    void SetHamsterBall(HamsterBall& ball);
    void RemoveHamsterBall();
    // The movement speed (the ball's, or the one its energy allows) given to the agent.
    void UpdateAgentSpeed();
    // Called by the cage: the hamster walks on the cage's mesh and cannot be tapped.
    void GoInsideHamsterCage(HamsterCage& cage);
    void GoOutsideHamsterCage();

    static void Describe(engine::TypeBuilder<Hamster>& t);

protected:
    void UpdateMovementSpeed() override;
    void HandlePetState() override;
    void InitBehaviourTreeValues() override;
    void OnBehaviorStart(engine::BehaviorTree& tree) override;

private:
    void SetInsideBallFlag(bool inside) const;
    void WriteCageVariables() const;
    void SetEvadePet(Pet* pet);
    bool IsTreeActive() const;

    game::ItemData* _hamsterCageItemData = nullptr;
    float _speedInsideBall = 2.0f;
    float _insideCageDistance = 2.0f;
    float _energyInsideCage = 0.05f;
    float _energyMultiplier = 2.0f;
    float _energyPerWheel = 2.0f;
    engine::Vector3 _pickUpOffsetPuppy;
    engine::Vector3 _pickUpOffsetAdult;
    engine::Vector3 _pickUpRotation;
    std::vector<engine::Ref<Pet>> _petEvadeList;
    engine::Ref<Pet> _lastEvadePet;
    engine::Ref<HamsterCage> _currentHamsterCage;
    engine::Ref<HamsterBall> _hamsterBall;
    bool _runningInWheel = false;
};

}  // namespace game
