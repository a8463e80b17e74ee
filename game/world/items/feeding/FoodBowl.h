#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Ref.h"
#include "game/world/items/PetFurniture.h"

#include <vector>

namespace game {

class Pet;

// A bowl that the player fills from a food bag and a hungry pet empties portion by portion. Its
// amount is the portions in it; the fill-level models show how many. One pet eats at a time.
class FoodBowl : public PetFurniture {
public:
    // Free and at least one portion in it.
    bool CanUse() const override;
    // With a food bag (not a hamster's) in the hand: pours it in; otherwise the item menu.
    void WorldInteract(Player& player) override;
    // The pet eats while it is below its species' food limit and portions are left. A pet that
    // comes while another eats gets nothing.
    void Use(Pet& pet) override;
    void CancelUse(Pet& pet) override;
    // The player placed it: the tutorial hears of it.
    void PlaceDown() override;
    // A bowl from the save is not one the player just placed.
    void PlaceSaved() override { PetFurniture::PlaceDown(); }
    // Shows the fill-level model of the current amount (none when empty).
    void UpdateAmount();

    void Start() override { UpdateAmount(); }
    // Refuses a bowl with fewer fill levels than portions.
    void Validate(engine::LoadContext& ctx) const;

    static void Describe(engine::TypeBuilder<FoodBowl>& t);

private:
    float _restoreHungryPuppy = 40.0f;
    float _restoreHungryAdult = 24.0f;
    std::vector<engine::Ref<engine::GameObject>> _foodObjects;
};

}  // namespace game
