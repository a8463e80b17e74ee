#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Ref.h"
#include "game/world/items/PetFurniture.h"

#include <vector>

namespace game {

class Poop;
class PoopsData;

// A cat's litter box: a cat that uses it leaves its poop in the box, one litter portion per visit.
// Its amount is the litter portions. The poops of the box lie on the litter without a collider
// until the player taps the box; they are not among the world's poops and are not saved.
class CatLitter : public PetFurniture {
public:
    // Free, litter left, and room for another poop.
    bool CanUse() const override;
    // Collects the box's poops; else, with a litter bag in the hand, refills; else the item menu.
    void WorldInteract(Player& player) override;
    // The cat's next poop in the world is put off.
    void Use(Pet& pet) override;
    // A portion is used and the cat's poop is left in the box.
    void CancelUse(Pet& pet) override;
    // Shows litter object k while more than k portions are left.
    void UpdateAmount();
    // Leaves the pet's poop at the next free litter object's place.
    void SpawnPoop(Pet& pet);
    // The poops in the box, the vanished ones too.
    int PoopCount() const { return static_cast<int>(_poops.size()); }

    void Start() override { UpdateAmount(); }
    // Refuses a box with fewer litter objects than portions.
    void Validate(engine::LoadContext& ctx) const;

    static void Describe(engine::TypeBuilder<CatLitter>& t);

private:
    void CollectPoops(Player& player);

    std::vector<engine::Ref<engine::GameObject>> _litterObjects;
    std::vector<engine::Ref<Poop>> _poops;
    PoopsData* _poopsData = nullptr;
};

}  // namespace game
