#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Ref.h"
#include "game/world/items/ThrowableItem.h"

#include <string>
#include <vector>

namespace game {

// The fetch stick: a dog carries it in its mouth and the dogs following it take it up in turn
// when it is dropped, a few times in a row. A wearing stick loses a unit per fetch.
class DogStick : public ThrowableItem {
public:
    // Into the pet's mouth; a wearing stick wears, a lasting one starts the dogs' stick play.
    void Use(Pet& pet) override;
    // Out of the mouth; the carrier's followers take it up in turn (a hand-off).
    void CancelUse(Pet& pet) override;
    // A new throw starts a new round of hand-offs.
    void Use(Player&) override { _playActionCounter = 0; }
    // "{0}%": what is left of it.
    std::string GetAmountTitle() const override;
    // Rarely on a chance touch, always during a hand-off.
    bool IsInteract(Pet& pet) override;
    // Hands the stick to the copied followers, unless the round of hand-offs is used up.
    void HandlePlayAction();
    // Out of the registry and gone.
    void DestroyToy() { RemoveAndDestroy(); }
    int PlayActionCounter() const { return _playActionCounter; }

    static void Describe(engine::TypeBuilder<DogStick>& t);

private:
    int _maximalPlayActionRepeat = 4;
    float _interactionChance = 0.05f;
    std::vector<engine::Ref<Pet>> _petInteractionChildren;
    bool _interactWithoutProbability = false;
    int _playActionCounter = 0;
};

// "{0}%" of an item's amount left, truncated to a whole number.
std::string WearTitle(const Item& item);

}  // namespace game
