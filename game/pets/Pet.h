#pragma once

#include "game/core/CountdownSave.h"
#include "game/core/PetSave.h"
#include "game/pets/PetBase.h"
#include "game/world/WorldAreaType.h"

#include <string>
#include <vector>

namespace engine {
class Material;
}

namespace game {

class Item;
class ItemData;
class PetAction;
class LeashItem;
class ParticleController;
class PetAudioController;
class PetBehaviorSettings;
class PetSettings;
class PoopsData;

// An owned pet: needs (food and energy, 0..100), the speed its energy allows, loyalty experience
// and levels, growing up from puppy to adult, following other pets, the poop timer, trick
// countdowns, its name and coat colour, and what a tap does. The tree decides what the pet does;
// the pet tells it what it needs through named variables and events.
class Pet : public PetBase {
public:
    const std::string& PetName() const { return _petName; }
    void SetPetName(std::string name) { _petName = std::move(name); }
    int ColorVariation() const { return _colorVariation; }
    // Re-colours the coat when the value changes; a variation the definition does not list
    // becomes the first, the authored look.
    void SetColorVariation(int variation);
    Item* ItemInMouth() const;
    // Where a chew toy is held while chewed; null when not authored.
    engine::Transform* SocketTransform() const;
    void SetItemInMouth(Item* item);
    Pet* InteractionParent() const { return _interactionParent.Get(); }
    const game::ItemData* ItemData() const { return _itemData; }
    const game::PetSettings* PetSettings() const { return _petSettings; }
    const game::PetBehaviorSettings* PetBehaviorSettings() const { return _petBehaviorSettings; }
    float FollowAdultDuration() const { return _followAdultDuration; }
    game::ParticleController* ParticleController() const;
    game::PetAudioController* PetAudioController() const;
    std::vector<Pet*> InteractionChildren() const;
    float LoyaltyLevelPercent() const;
    float PantingSpeed() const { return _pantingSpeed; }
    float WalkSpeed() const { return _walkSpeed; }
    float RunSpeed() const { return _runSpeed; }
    float NextPoopTime() const { return _nextPoopTime; }

    // The running trick countdowns, in the order they were added.
    std::vector<CountdownSave> Sav_CountdownSave() const { return _actionCountdown; }
    void SetSav_CountdownSave(const std::vector<CountdownSave>& countdowns);

    void SetPetState(game::PetState state) override;
    void WorldInteract(Player& player) override;
    void StopWorldInteraction(Player& player) override;

    // The tree runs and is enabled: only then do contacts and channels reach the species' rules.
    bool IsBehaviourActive() const;

    // A tap with the leash in the hand: a leashed pet is let off, a standing or following one leashed.
    void HandleLeashInHand(LeashItem& leash);
    virtual void StartPlayerInteracting();
    virtual bool StopInteractionParent();
    virtual bool PetInteractionAvailable() const;
    virtual void SpawnedOnLoad() {}
    virtual void PetInteractEnter(Pet&) {}
    virtual void PetInteractExit(Pet&) {}
    virtual void ItemInteractEnter(Item&) {}
    virtual void ItemInteractExit(Item&) {}
    virtual void PlayerInteractEnter() {}
    // The pet walked into a marked area of the world (the beach, the park): area quests count it.
    void OnWorldAreaEnter(WorldAreaType worldAreaType) const;
    virtual void PickUpPet(Pet&) {}
    virtual void OnPetPickedUp(Pet&) {}
    virtual void OnPetDropped() {}

    // Needs, clamped to 0..100.
    void UpdateEnergy(float value);
    void UpdateHungry(float value);
    void IncreaseExperience(float value, bool disableParticles = false);
    // Level from the experience; the animator's "Adult" from the level.
    void UpdateAdult();
    // Puppy or adult scale for the level, and the species speeds at that scale.
    void UpdatePetScaleValues();
    void UpdateTotalEnergy();
    // Not too tired or hungry for the pet menu (and not swimming).
    bool IsInteractionAvailable() const;

    void FollowPet(Pet& interactPet, float duration);
    void StopPetInteraction();
    void AddInteractionChild(Pet& pet);
    void RemoveInteractionChild(const Pet& pet);
    bool HasMaximalChildren() const;

    // The poop timer: due, and the world has room for another.
    bool IsPoop();
    void Poop();
    void UpdateNextPoopTime();
    // The POOP effect of the pet's particle set, when it has one.
    void ShowPoopParticle();

    // The species' tricks (and posture tricks) offered in the pet's current state, in menu order.
    std::vector<const PetAction*> GetActions() const;
    std::vector<const PetAction*> GetStateActions() const;
    void AddActionCountdown(const PetAction& action);
    void AddActionCountdown(const std::string& guid, float seconds);
    float GetActionCountdown(const std::string& guid) const;
    void UpdateActionCountdown();

    // While the tree plays a trick the pet cannot be tapped. A completion that never comes (the
    // tree stopped, or it left the trick some other way) must not leave it so: it is tappable
    // again when its tree no longer runs or after TRICK_WAIT_LIMIT seconds.
    static constexpr float TRICK_WAIT_LIMIT = 30.0f;
    void BeginTrickWait();
    void EndTrickWait();
    bool IsWaitingForTrick() const { return _trickWaitLeft > 0.0f; }

    // The saved form: definition GUID, name, pose, experience, needs, colour and countdowns;
    // a value that is not a finite number is saved as 0, so the file never holds one.
    PetSave ToPetSave() const;

    static void Describe(engine::TypeBuilder<Pet>& t);

protected:
    void InitBehaviourTreeValues() override;
    void UpdateMovementSpeed() override;
    void UpdateValues() override;
    void OnSlope() override;
    void Begin() override;
    void OnBehaviorStart(engine::BehaviorTree& tree) override;
    void EnableBehaviour() override;
    virtual void HandlePetState();
    // Tree variables the species' rules write, when the pet has a tree.
    void SetTreeBool(const char* name, bool value) const;
    void SetTreeFloat(const char* name, float value) const;
    // How far the player stands; infinitely far without a player.
    float DistanceToPlayer() const;

private:
    void WriteFrameVariables() const;
    void UpdateVariation();
    void SetInteractingVariable(bool interacting) const;
    int LevelFor(float experience) const;
    void UpdateTrickWait();

    std::string _petName;
    int _colorVariation = 0;
    game::ItemData* _itemData = nullptr;
    game::PetSettings* _petSettings = nullptr;
    game::PetBehaviorSettings* _petBehaviorSettings = nullptr;
    engine::Ref<engine::GameObject> _petInteraction;
    engine::Ref<engine::GameObject> _socketTransform;
    engine::Ref<game::ParticleController> _particleController;
    engine::Ref<game::PetAudioController> _petAudioController;
    game::PoopsData* _poopsData = nullptr;
    // The coat renderers are the model's renderers that share this material.
    engine::Material* _coatMaterial = nullptr;
    float _followAdultDuration = 30.0f;
    int _maximalChildrenCount = 4;
    std::vector<engine::Ref<Pet>> _interactionChildren;
    engine::Ref<Pet> _interactionParent;
    std::vector<CountdownSave> _actionCountdown;
    float _nextPoopTime = 0.0f;
    float _trickWaitLeft = 0.0f;
    float _pantingSpeed = 0.0f;
    float _walkSpeed = 0.0f;
    float _runSpeed = 0.0f;
    engine::Ref<Item> _itemInMouth;
};

}  // namespace game
