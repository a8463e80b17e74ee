#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "game/world/items/Item.h"

namespace game {

// A ball a hamster rolls around in: a player item that, while a hamster is inside, follows it,
// rolls with the distance covered and gives the hamster experience as it goes.
class HamsterBall : public Item {
public:
    // The hamster climbs in: the ball leaves the inventory for the world's items.
    void Use(Pet& pet) override;
    // The hamster climbs out; the hamster hands the ball to the player.
    void CancelUse(Pet& pet) override;
    void AddItem() override;
    void RemoveItem() override;
    // The hamster rolling in it; null while it lies or is carried.
    Pet* CurrentHamster() const;

    void Update() override;

    static void Describe(engine::TypeBuilder<HamsterBall>& t);

private:
    float _experience = 0.1f;
    engine::Vector3 _offset;
    float _rotationSpeed = 1.0f;
    engine::Ref<Pet> _currentHamster;
    engine::Vector3 _previousPosition;
};

}  // namespace game
