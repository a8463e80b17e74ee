#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/world/items/Furniture.h"
#include "game/world/items/hamster/HamsterCageItemType.h"

namespace game {

class Hamster;
class HamsterCageBottle;
class HamsterCageExit;
class HamsterCageItem;
class HamsterCageWheel;

// A hamster's home: pet furniture with a door, a wheel, a bottle and an exit, and a food store
// (its amount, in hamster food bags) that the bottle drinks from. One hamster lives in it at a
// time; it moves in through the open door and leaves through the exit. The hamster and the door
// are not saved: after a load the hamster goes back in by itself.
class HamsterCage : public Furniture {
public:
    // Free for a hamster: not in use, door open, nobody living in it.
    bool CanUse() const override;
    // A hamster food bag in the hand pours into the store; anything else opens the item menu.
    void WorldInteract(Player& player) override;
    // A hamster moves in (does not mark the cage in use).
    void Use(Pet& pet) override;
    // The hamster living here moves out, whoever asks.
    void CancelUse(Pet& pet) override;
    // Placed in the world: the cage's own mesh for hamsters is baked where it now stands.
    void PlaceDown() override;
    void AddItem() override;
    void RemoveItem() override;

    // The hamster living in the cage; null when it is empty.
    Hamster* CurrentHamster() const;
    bool IsCageOpened() const { return _isCageOpened; }
    // Also tells the hamster living here.
    void SetIsCageOpened(bool opened);
    // Opens a closed door, closes an open one; the door model shows while closed.
    void OpenCloseCage();
    // The part of a kind; a value outside HamsterCageItemType throws std::out_of_range naming
    // "hamsterCageItemType".
    HamsterCageItem* GetItemByType(HamsterCageItemType hamsterCageItemType) const;
    // Pours as much of the bag as the store has room for; an emptied bag is used up.
    void FillFromFoodBag(Item& foodBag, Player& player);
    // The fill-level model shows the store: height scale 0.01..1 of the maximal amount.
    void UpdateWaterTransform();

    engine::Transform* HamsterWheel() const;
    engine::Transform* HamsterWheelAdultEnterPoint() const;
    engine::Transform* HamsterWheelPuppyEnterPoint() const;

    void OnEnable() override;

    static void Describe(engine::TypeBuilder<HamsterCage>& t);

private:
    void ShowDoor() const;

    engine::Ref<engine::GameObject> _hamsterWheel;
    engine::Ref<engine::GameObject> _hamsterWheelAdultEnterPoint;
    engine::Ref<engine::GameObject> _hamsterWheelPuppyEnterPoint;
    engine::Ref<engine::GameObject> _cageDoor;
    engine::Ref<engine::GameObject> _waterTransform;
    engine::Ref<HamsterCageWheel> _hamsterCageWheel;
    engine::Ref<HamsterCageBottle> _hamsterCageBottle;
    engine::Ref<HamsterCageExit> _hamsterCageExit;
    engine::Ref<Hamster> _currentHamster;
    bool _isCageOpened = false;
};

}  // namespace game
