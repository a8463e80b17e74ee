/*
 * Runs the cage as a piece of pet furniture that holds at most one hamster and a store of food.
 * Use records the hamster and sends it inside, and CancelUse lets it out and empties the
 * reference, which CanUse reads together with the door flag. The store is filled from a food bag
 * in the player's hand and drained by the bottle part, and whoever changes the amount then calls
 * UpdateWaterTransform so the model follows. Door state and door model are separate steps that
 * OpenCloseCage joins.
 */
#include "game/world/items/hamster/HamsterCage.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"
#include "game/pets/Hamster.h"
#include "game/world/Player.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/hamster/HamsterCageBottle.h"
#include "game/world/items/hamster/HamsterCageExit.h"
#include "game/world/items/hamster/HamsterCageWheel.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

// An empty store keeps this sliver of height, because a zero scale would flatten the model and
// leave its transform without an inverse.
constexpr float MIN_FILL_SCALE = 0.01f;

// Null for a reference that is unset or whose object is gone, so callers test the result.
engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* found = object.Get();
    return found ? &found->GetTransform() : nullptr;
}

// A hamster food bag: a counted item for hamsters. The ball is a hamster's item too, but it
// counts nothing.
bool IsHamsterFoodBag(const Item* item) {
    return item && item->PetType() == PetType::HAMSTER && item->AmountType() == Item::AmountTypeEnum::COUNT;
}

}  // namespace

Hamster* HamsterCage::CurrentHamster() const { return _currentHamster.Get(); }

bool HamsterCage::CanUse() const { return Item::CanUse() && _isCageOpened && !CurrentHamster(); }

void HamsterCage::WorldInteract(Player& player) {
    Item* hand = player.HandItem();
    // An empty hand arrives as null and fails this test, so it takes the ordinary path below.
    if (IsHamsterFoodBag(hand)) {
        FillFromFoodBag(*hand, player);
        return;
    }
    Item::WorldInteract(player);
}

void HamsterCage::FillFromFoodBag(Item& foodBag, Player& player) {
    // Limited by both the free room and the bag. With a maximum of 10, 7 in the store and 5 in the
    // bag, 3 move: the store ends at 10 and the bag keeps 2. The outer max stops a store above its
    // maximum from pouring back into the bag.
    const int moved = std::max(0, std::min(MaxAmount() - CurrentAmount(), foodBag.CurrentAmount()));
    SetCurrentAmount(CurrentAmount() + moved);
    foodBag.SetCurrentAmount(foodBag.CurrentAmount() - moved);
    if (foodBag.CurrentAmount() <= 0) {
        // The inventory and the hand let go of the bag before its object is destroyed, so neither
        // is left pointing at it.
        if (InventoryController* inventory = Inventory()) inventory->RemoveItem(foodBag);
        if (player.HandItem() == &foodBag) player.SetHandItem(nullptr);
        engine::Runtime::Get().Destroy(foodBag.Owner());
    }
    // Reached even when nothing moved, so tapping a full cage with a bag also ends the
    // interaction.
    player.StopInteractionWithObject();
    UpdateWaterTransform();
}

void HamsterCage::Use(Pet& pet) {
    auto* hamster = dynamic_cast<Hamster*>(&pet);
    if (!hamster) return;
    // Set before the hamster enters, so the cage already counts as occupied during
    // GoInsideHamsterCage. Nothing here tests for an earlier occupant, so CanUse has to be asked
    // first.
    _currentHamster = engine::Ref<Hamster>(hamster);
    hamster->GoInsideHamsterCage(*this);
}

void HamsterCage::CancelUse(Pet&) {
    Hamster* hamster = CurrentHamster();
    if (!hamster) return;
    // The cage stays occupied until the hamster has been told to leave; only then does clearing
    // the reference let CanUse succeed again.
    hamster->GoOutsideHamsterCage();
    _currentHamster = {};
}

void HamsterCage::PlaceDown() {
    Furniture::PlaceDown();
    if (engine::NavMeshSurface* surface = Owner().GetComponent<engine::NavMeshSurface>()) surface->BuildNavMesh();
}

void HamsterCage::AddItem() {
    if (ItemController* registry = Registry()) registry->AddPetFurniture(*this);
}

void HamsterCage::RemoveItem() {
    if (ItemController* registry = Registry()) registry->RemovePetFurniture(*this);
}

// Leaves the door model alone; a caller that wants it to match goes through OpenCloseCage. An
// empty cage, or a hamster without a tree, just stores the flag.
void HamsterCage::SetIsCageOpened(bool opened) {
    _isCageOpened = opened;
    const Hamster* hamster = CurrentHamster();
    engine::BehaviorTree* tree = hamster ? hamster->BehaviorTree() : nullptr;
    if (tree) tree->SetVariableValue("IsCageOpened", opened);
}

void HamsterCage::OpenCloseCage() {
    SetIsCageOpened(!_isCageOpened);
    ShowDoor();
}

void HamsterCage::ShowDoor() const {
    if (engine::GameObject* door = _cageDoor.Get()) door->SetActive(!_isCageOpened);
}

// A valid kind can still give null, when that part is unset or gone. Only a number cast to the
// enum from outside its range reaches the throw.
HamsterCageItem* HamsterCage::GetItemByType(HamsterCageItemType hamsterCageItemType) const {
    switch (hamsterCageItemType) {
        case HamsterCageItemType::WHEEL: return _hamsterCageWheel.Get();
        case HamsterCageItemType::BOTTLE: return _hamsterCageBottle.Get();
        case HamsterCageItemType::EXIT: return _hamsterCageExit.Get();
    }
    throw std::out_of_range("hamsterCageItemType");
}

void HamsterCage::UpdateWaterTransform() {
    engine::Transform* level = TransformOf(_waterTransform);
    if (!level) return;
    // The casts keep the fraction: 4 of 10 gives 0.4, where integer division would give 0. A
    // maximum of 0 counts as empty instead of dividing by zero.
    const float fill = MaxAmount() > 0 ? static_cast<float>(CurrentAmount()) / static_cast<float>(MaxAmount()) : 0.0f;
    level->SetLocalScale({1.0f, std::clamp(fill, MIN_FILL_SCALE, 1.0f), 1.0f});
}

engine::Transform* HamsterCage::HamsterWheel() const { return TransformOf(_hamsterWheel); }
engine::Transform* HamsterCage::HamsterWheelAdultEnterPoint() const { return TransformOf(_hamsterWheelAdultEnterPoint); }
engine::Transform* HamsterCage::HamsterWheelPuppyEnterPoint() const { return TransformOf(_hamsterWheelPuppyEnterPoint); }

void HamsterCage::OnEnable() {
    UpdateWaterTransform();
    ShowDoor();
}

// The current hamster and the door flag are not described here, so they begin as empty and closed.
void HamsterCage::Describe(engine::TypeBuilder<HamsterCage>& t) {
    t.Base<Furniture>()
        .Field("_hamsterWheel", &HamsterCage::_hamsterWheel)
        .Field("_hamsterWheelAdultEnterPoint", &HamsterCage::_hamsterWheelAdultEnterPoint)
        .Field("_hamsterWheelPuppyEnterPoint", &HamsterCage::_hamsterWheelPuppyEnterPoint)
        .Field("_cageDoor", &HamsterCage::_cageDoor)
        .Field("_waterTransform", &HamsterCage::_waterTransform)
        .Field("_hamsterCageWheel", &HamsterCage::_hamsterCageWheel)
        .Field("_hamsterCageBottle", &HamsterCage::_hamsterCageBottle)
        .Field("_hamsterCageExit", &HamsterCage::_hamsterCageExit)
        .Method("OpenCloseCage", &HamsterCage::OpenCloseCage);
}

}  // namespace game
