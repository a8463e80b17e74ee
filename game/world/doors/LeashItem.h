#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Ref.h"
#include "game/world/items/Item.h"

namespace game {

class StrayPet;

// The leash. For now it leads one stray, the one the shelter's door takes; owned pets and the
// ropes come with the leash's own work.
class LeashItem : public Item {
public:
    using Item::CancelUse;
    using Item::Use;

    // The stray on the leash, or null.
    StrayPet* GetStrayPet() const { return _strayPet.Get(); }
    void SetStrayPet(StrayPet* strayPet) { _strayPet = strayPet; }

    // Ends the player's interaction; unless full, leashes the stray and points the guidance
    // arrow at the shelter. The walking speed stays.
    void Use(StrayPet& strayPet);
    // Ends the player's interaction, hides the arrow and lets the stray go.
    void CancelUse(StrayPet& strayPet);

    void AddItem() override;
    void RemoveItem() override;
    // Put away, dropped or unloaded: nothing stays on the leash.
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<LeashItem>& t) {
        t.Base<Item>().Field("_strayPet", &LeashItem::_strayPet).Field("_targetDistance", &LeashItem::_targetDistance).Min(0);
    }

private:
    bool IsFull() const { return _strayPet.Get() != nullptr || CurrentAmount() < 1; }
    void Unleash(StrayPet& strayPet);

    engine::Ref<StrayPet> _strayPet;
    float _targetDistance = 5.0f;
};

}  // namespace game
