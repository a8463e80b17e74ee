#pragma once

#include "engine/bt/TreeCallback.h"
#include "engine/content/Asset.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/PetState.h"
#include "game/world/items/PetType.h"

#include <string>

namespace game {

class ItemData;
class Pet;

// A trick the player performs on an owned pet from its radial menu. Shared and read-only: what a
// trick leaves behind on a pet (its countdown, a wait for the tree) lives in the pet. The GUID is
// the definition file's own, so saved countdowns and quests find the trick by it.
class PetAction : public engine::Asset {
public:
    static constexpr float DEFAULT_COUNTDOWN = 60.0f;

    const std::string& GUID() const { return Guid(); }
    const std::string& Title() const { return _title; }
    const std::string& Icon() const { return _icon; }
    game::PetType PetType() const { return _petType; }
    const ItemData* RequiredItem() const { return _requiredItem; }
    game::PetState RequiredState() const { return _requiredState; }
    int RequiredLevel() const { return _requiredLevel; }
    float Countdown() const { return _countdown; }
    int Experience() const { return _experience; }
    int ItemExperience() const { return _itemExperience; }
    float Energy() const { return _energy; }

    // Counts the trick for quests and starts its countdown; every kind calls this first.
    virtual void Perform(Pet& pet) const;
    virtual bool IsAvailable(const Pet& pet) const;
    // At this level the trick asks for its item (only at exactly the required level).
    bool RequiresItemAt(int level) const { return _requiredItem && level == _requiredLevel; }
    // What the menu lets the player do now: available, the item held when it is asked for, and
    // no countdown running on this pet.
    bool IsUsable(const Pet& pet) const;
    // Offered in the pet's current state.
    bool IsOfferedIn(game::PetState state) const;
    // At exactly the required level the trick takes one of its item from the inventory when there
    // is one; true when it did (the larger reward is then due).
    bool HandleRequiredItem(Pet& pet) const;
    // Whether each per-level list of the trick has an entry for levels 0..levelCount - 1.
    virtual bool CoversLevels(int levelCount) const;

    void Validate(engine::LoadContext& ctx) override;

    static void Describe(engine::TypeBuilder<PetAction>& t);

protected:
    // Loyalty with particles: the item reward when the item was taken, else the plain one.
    void Reward(Pet& pet, bool itemConsumed) const;
    // Blocks taps while the tree plays the trick and returns the callback the tree runs when the
    // animation is done: item, reward, energy, tappable again. It acts once, and not at all once
    // the pet is gone.
    engine::TreeCallback AwaitCompletion(Pet& pet) const;

private:
    std::string _title;
    std::string _icon;
    game::PetType _petType = game::PetType::NONE;
    ItemData* _requiredItem = nullptr;
    game::PetState _requiredState = game::PetState::NONE;
    int _requiredLevel = 0;
    float _countdown = DEFAULT_COUNTDOWN;
    int _experience = 0;
    int _itemExperience = 0;
    float _energy = 0.0f;
};

}  // namespace game
