#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/world/items/Furniture.h"

namespace game {

// Furniture that belongs to the house; it lies among the house furniture, which a new game
// starts with.
class HouseFurniture : public Furniture {
public:
    void AddItem() override;
    void RemoveItem() override;
    // The player came near (entered the furniture's player trigger).
    virtual void OnPlayerTriggerEnter() {}
    // The player went away again.
    virtual void OnPlayerTriggerExit() {}

    static void Describe(engine::TypeBuilder<HouseFurniture>& t) { t.Base<Furniture>(); }
};

}  // namespace game
