/*
 * Moves food from the player's bag into the bowl and from the bowl into a pet, with the item's
 * current amount as the single count of portions. Both paths refresh the visible fill level after
 * changing that count. Feeding happens in one go when the pet starts to use the bowl, which then
 * stays occupied until the same pet cancels. Pouring, placing and eating also report to the
 * tutorial or quests when those managers exist.
 */
#include "game/world/items/feeding/FoodBowl.h"

#include "engine/content/LoadContext.h"
#include "engine/object/GameObject.h"
#include "game/pets/Pet.h"
#include "game/pets/PetSettings.h"
#include "game/progression/QuestManager.h"
#include "game/progression/TutorialManager.h"
#include "game/world/Player.h"
#include "game/world/items/feeding/FoodBag.h"

namespace game {
namespace {

// The tutorial step at which pouring food completes the tutorial.
constexpr int FEED_PET_STEP = 5;

float FoodLimit(const Pet& pet) {
    const game::PetSettings* settings = pet.PetSettings();
    // A pet without settings is fed up to a limit of 100.
    return settings ? settings->FoodEnergyLimit() : 100.0f;
}

}  // namespace

bool FoodBowl::CanUse() const { return !_inUse && CurrentAmount() >= 1; }

void FoodBowl::WorldInteract(Player& player) {
    auto* bag = dynamic_cast<FoodBag*>(player.HandItem());
    // The cast gives null for an empty hand as well as for any other item, so both fall through to
    // the ordinary furniture interaction.
    if (!bag || bag->PetType() == PetType::HAMSTER) {
        PetFurniture::WorldInteract(player);
        return;
    }
    RefillFrom(*bag);
    UpdateAmount();
    player.StopInteractionWithObject();
    TutorialManager* tutorial = Tutorial();
    // Pouring at any other step, or after completion, leaves the tutorial as it is.
    if (tutorial && !tutorial->IsCompleted() && player.CurrentTutorialStep() == FEED_PET_STEP) {
        tutorial->CompleteTutorial();
    }
}

void FoodBowl::Use(Pet& pet) {
    // A refused pet must leave before the loop below, or it would eat from a bowl another pet
    // holds.
    if (!Occupy(pet)) return;
    PetFurniture::Use(pet);
    const float portion = pet.IsPuppy() ? _restoreHungryPuppy : _restoreHungryAdult;
    const float limit = FoodLimit(pet);
    // The limit is tested before each portion, not after, so the last one may be more than the pet
    // needed: if a portion adds its full 24, an adult at 60 with a limit of 100 takes two, because
    // 84 is still below it. A pet already at the limit takes none.
    while (CurrentAmount() >= 1 && pet.Food() < limit) {
        pet.UpdateHungry(portion);
        SetCurrentAmount(CurrentAmount() - 1);
    }
    UpdateAmount();
    pet.SetInteractable(false, true);
    QuestManager* quests = Quests();
    // Reported once for each accepted use, however many portions were eaten.
    if (quests && ItemData()) quests->OnItemUsed(ItemData());
}

void FoodBowl::CancelUse(Pet& pet) {
    // Only the pet that is eating frees the bowl.
    if (!Vacate(pet)) return;
    PetFurniture::CancelUse(pet);
    pet.SetInteractable(true, true);
}

void FoodBowl::PlaceDown() {
    PetFurniture::PlaceDown();
    if (TutorialManager* tutorial = Tutorial()) tutorial->OnFoodBowlPlaced();
}

void FoodBowl::UpdateAmount() {
    // All levels are switched off first, so at most one model is visible whatever was shown
    // before.
    for (const engine::Ref<engine::GameObject>& level : _foodObjects) {
        if (engine::GameObject* object = level.Get()) object->SetActive(false);
    }
    // Level models are indexed from 0 and portions from 1: three portions show model 2, and an
    // empty bowl gives -1 and shows nothing.
    const int shown = CurrentAmount() - 1;
    if (shown < 0 || shown >= static_cast<int>(_foodObjects.size())) return;
    if (engine::GameObject* object = _foodObjects[static_cast<size_t>(shown)].Get()) object->SetActive(true);
}

void FoodBowl::Validate(engine::LoadContext& ctx) const {
    // Extra levels are allowed; with fewer than the maximal amount, a full bowl would have an
    // index past the end and look empty.
    if (static_cast<int>(_foodObjects.size()) >= MaxAmount()) return;
    ctx.SetField("FoodBowl._foodObjects");
    ctx.Fail("a bowl needs a fill level for every portion up to its maximal amount");
}

void FoodBowl::Describe(engine::TypeBuilder<FoodBowl>& t) {
    t.Base<PetFurniture>()
        .Field("_restoreHungryPuppy", &FoodBowl::_restoreHungryPuppy).Min(0)
        .Field("_restoreHungryAdult", &FoodBowl::_restoreHungryAdult).Min(0)
        .Field("_foodObjects", &FoodBowl::_foodObjects)
        .Validate(&FoodBowl::Validate);
}

}  // namespace game
