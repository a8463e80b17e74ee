/*
 * Holds the rules the trick kinds share: who may use a trick, what it costs and what it pays. A
 * derived Perform calls the base one first, then either settles item and reward itself or hands
 * the tree the callback from AwaitCompletion, which settles them later. Since the definition is
 * shared between pets, the methods that run a trick are const and change only the pet, the
 * inventory and the quests.
 */
#include "game/pets/tricks/PetAction.h"

#include "engine/content/LoadContext.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/Ref.h"
#include "game/core/GameManager.h"
#include "game/pets/Pet.h"
#include "game/progression/QuestManager.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/ItemData.h"

#include <cmath>
#include <memory>

namespace game {
namespace {

// Null when there is no game manager; callers treat that as holding no items.
InventoryController* Inventory() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->InventoryController() : nullptr;
}

}  // namespace

void PetAction::Perform(Pet& pet) const {
    if (const GameManager* hub = GameManager::Instance()) {
        if (QuestManager* quests = hub->QuestManager()) quests->OnPetAction(this);
    }
    // A zero or negative countdown starts none, so the trick can be repeated at once.
    if (_countdown > 0.0f) pet.AddActionCountdown(*this);
}

bool PetAction::IsAvailable(const Pet& pet) const { return pet.Level() >= _requiredLevel; }

// With a required level of 3, a level 3 pet needs the item in the inventory, while a level 4 pet
// needs none. RequiresItemAt is true only with an item set, which makes the dereference below
// valid.
bool PetAction::IsUsable(const Pet& pet) const {
    if (!IsAvailable(pet) || pet.GetActionCountdown(GUID()) > 0.0f) return false;
    if (!RequiresItemAt(pet.Level())) return true;
    const InventoryController* inventory = Inventory();
    return inventory && inventory->HasItem(*_requiredItem);
}

bool PetAction::IsOfferedIn(game::PetState state) const {
    return _requiredState == game::PetState::NONE || _requiredState == state;
}

bool PetAction::HandleRequiredItem(Pet& pet) const {
    if (!RequiresItemAt(pet.Level())) return false;
    // The item may have left the inventory while the tree played the trick: nothing is taken
    // then, and the plain reward is due.
    InventoryController* inventory = Inventory();
    if (!inventory || !inventory->HasItem(*_requiredItem)) return false;
    inventory->DestroyItem(*_requiredItem);
    return true;
}

bool PetAction::CoversLevels(int) const { return true; }

void PetAction::Reward(Pet& pet, bool itemConsumed) const {
    pet.IncreaseExperience(static_cast<float>(itemConsumed ? _itemExperience : _experience));
}

engine::TreeCallback PetAction::AwaitCompletion(Pet& pet) const {
    pet.SetInteractable(false, true);
    pet.BeginTrickWait();
    // Held by shared pointer so that copies of the callback share one flag and the reward is paid
    // once.
    auto done = std::make_shared<bool>(false);
    return [this, target = engine::Ref<Pet>(&pet), done](std::span<const std::any>) {
        Pet* performer = target.Get();
        if (*done || !performer) return;
        *done = true;
        // The item is checked on completion, at the level the pet has then, and before Reward adds
        // experience.
        const bool itemConsumed = HandleRequiredItem(*performer);
        performer->EndTrickWait();
        Reward(*performer, itemConsumed);
        performer->UpdateEnergy(_energy);
    };
}

void PetAction::Validate(engine::LoadContext& ctx) {
    // Saved countdowns and quests name the trick by its GUID.
    if (GUID().empty()) ctx.Fail("a trick needs a guid");
    // NaN or infinity would give a countdown that cannot run down normally.
    if (!std::isfinite(_countdown)) {
        ctx.SetField("_countdown");
        ctx.Fail("must be a number");
    }
}

void PetAction::Describe(engine::TypeBuilder<PetAction>& t) {
    t.Field("_title", &PetAction::_title)
        .Field("_icon", &PetAction::_icon)
        .Field("_petType", &PetAction::_petType)
        .Field("_requiredItem", &PetAction::_requiredItem)
        .Field("_requiredState", &PetAction::_requiredState)
        .Field("_requiredLevel", &PetAction::_requiredLevel)
        .Min(0)
        .Field("_countdown", &PetAction::_countdown)
        .Field("_experience", &PetAction::_experience)
        .Min(0)
        .Field("_itemExperience", &PetAction::_itemExperience)
        .Min(0)
        .Field("_energy", &PetAction::_energy);
}

}  // namespace game
