#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/world/items/Furniture.h"

namespace game {

// A hoop a hamster jumps through; its tree takes the landing point from "Target".
class HamsterHoop : public Furniture {
public:
    void Use(Pet& pet) override;
    void AddItem() override;
    void RemoveItem() override;

    static void Describe(engine::TypeBuilder<HamsterHoop>& t);

private:
    engine::Ref<engine::GameObject> _endPointTarget;
};

}  // namespace game
