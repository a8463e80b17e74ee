/*
 * Passes a stick from one dog to the next. Use puts it in the mouth, reports to the quests, then
 * either wears the stick or starts the stick play. CancelUse copies the carrier's followers, ends
 * their interaction and lets HandlePlayAction offer them the stick, with IsInteract accepting
 * regardless of chance meanwhile. _playActionCounter carries over between drops to limit the
 * hand-offs.
 */
#include "game/world/items/toys/DogStick.h"

#include "engine/content/TypeBuilder.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/runtime/Runtime.h"
#include "game/pets/Dog.h"
#include "game/progression/QuestManager.h"

namespace game {

std::string WearTitle(const Item& item) {
    const int maximal = item.MaxAmount();
    // The float cast keeps the fraction that integer division would lose: 3 of 4 gives 75, 1 of 3
    // gives 33. A maximum of 0 yields 0 instead of a division by zero.
    const int percent = maximal > 0 ? static_cast<int>(static_cast<float>(item.CurrentAmount()) / maximal * 100.0f) : 0;
    return std::to_string(percent) + "%";
}

void DogStick::Use(Pet& pet) {
    ThrowableItem::Use(pet);
    if (engine::Transform* mouth = pet.MouthTransform()) AttachTo(*mouth);
    pet.SetItemInMouth(this);
    if (QuestManager* quests = Quests(); quests && ItemData()) {
        if (pet.IsInsideWater()) quests->OnItemUsedInWater(ItemData());
        else quests->OnItemUsed(ItemData());
    }
    if (AmountType() == AmountTypeEnum::COUNT) {
        SetCurrentAmount(CurrentAmount() - 1);
        if (CurrentAmount() <= 0) DestroyToy();
        return;
    }
    if (auto* dog = dynamic_cast<Dog*>(&pet)) dog->StartPlayingWithStick();
}

void DogStick::CancelUse(Pet& pet) {
    ThrowableItem::CancelUse(pet);
    pet.SetItemInMouth(nullptr);
    // Copied before StopPetInteraction, so the hand-off does not depend on what that call leaves
    // in the pet's own list.
    for (Pet* follower : pet.InteractionChildren()) _petInteractionChildren.emplace_back(follower);
    pet.StopPetInteraction();
    HandlePlayAction();
    _petInteractionChildren.clear();
}

void DogStick::HandlePlayAction() {
    // With a limit of 4, four drops with followers each raise the counter; the next drop resets it
    // to 0 and offers the stick to nobody.
    if (_playActionCounter >= _maximalPlayActionRepeat) {
        _playActionCounter = 0;
        return;
    }
    if (_petInteractionChildren.empty()) return;
    // Held just for this loop, so later chance touches go back to the random test.
    _interactWithoutProbability = true;
    for (const engine::Ref<Pet>& follower : _petInteractionChildren) {
        Pet* pet = follower.Get();
        if (!pet) continue;
        pet->ItemInteractEnter(*this);
        if (engine::BehaviorTree* tree = pet->BehaviorTree()) tree->SetVariableValue("FailChance", 1.0f);
    }
    _interactWithoutProbability = false;
    ++_playActionCounter;
}

std::string DogStick::GetAmountTitle() const { return WearTitle(*this); }

bool DogStick::IsInteract(Pet&) {
    return engine::Runtime::Get().GetRandom().Value() < _interactionChance || _interactWithoutProbability;
}

void DogStick::Describe(engine::TypeBuilder<DogStick>& t) {
    t.Base<ThrowableItem>()
        .Field("_maximalPlayActionRepeat", &DogStick::_maximalPlayActionRepeat).Min(0)
        .Field("_interactionChance", &DogStick::_interactionChance).Range(0, 1);
}

}  // namespace game
