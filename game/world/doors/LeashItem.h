#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "game/world/items/Item.h"

namespace game {

class StrayPet;

// The leash. For now it only holds the stray it leads, for the shelter's door.
class LeashItem : public Item {
public:
    // The stray on the leash, or null.
    StrayPet* GetStrayPet() const { return _strayPet.Get(); }
    void SetStrayPet(StrayPet* strayPet) { _strayPet = strayPet; }
    // Shows the rope in a colour, as the vendor's preview of an unused leash.
    void ShowPreview(engine::Color) {}

    void AddItem() override;
    void RemoveItem() override;

    static void Describe(engine::TypeBuilder<LeashItem>& t) {
        t.Base<Item>().Field("_strayPet", &LeashItem::_strayPet);
    }

private:
    engine::Ref<StrayPet> _strayPet;
};

}  // namespace game
