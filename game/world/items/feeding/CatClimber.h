#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Ref.h"
#include "game/world/items/PetFurniture.h"

#include <optional>
#include <vector>

namespace game {

class Pet;

// A climber on which up to three cats rest at once, each on a spot of its own, regaining energy.
class CatClimber : public PetFurniture {
public:
    static constexpr int SPOT_COUNT = 3;

    CatClimber() : _currentPets(SPOT_COUNT) {}

    // Not marked in use and a spot is free.
    bool CanUse() const override;
    // Seats the cat on the first free spot and sends it to that spot's rest point; with every spot
    // taken (or the cat already seated) nothing happens.
    void Use(Pet& pet) override;
    // Frees the cat's spot and sends it to that spot's exit point; a cat without a spot is left alone.
    void CancelUse(Pet& pet) override;
    bool HasAvailablePosition() const { return GetAvailableIndex().has_value(); }
    // The first free spot, none when all are taken.
    std::optional<int> GetAvailableIndex() const;
    // Frees every spot the cat holds; the last one freed, none when it held none.
    std::optional<int> RemovePet(const Pet& pet);
    // The cat on a spot, or null.
    Pet* PetAt(int index) const;

    void Update() override;
    // Refuses a climber without a rest and an exit point for each spot.
    void Validate(engine::LoadContext& ctx) const;

    static void Describe(engine::TypeBuilder<CatClimber>& t);

private:
    bool IsSeated(const Pet& pet) const;
    // Sets the cat's "Target" to a spot's point, when that point is authored.
    static void SendTo(Pet& pet, const std::vector<engine::Ref<engine::GameObject>>& points, int index);

    std::vector<engine::Ref<engine::GameObject>> _climberRestPositions;
    std::vector<engine::Ref<engine::GameObject>> _climberExitPositions;
    std::vector<engine::Ref<Pet>> _currentPets;
    float _restoreEnergyPerTick = 0.01f;  // energy per second, each cat
};

}  // namespace game
