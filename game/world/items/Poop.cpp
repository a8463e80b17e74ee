/*
 * Runs a poop from the world to its reward. While not in use it counts down each frame and is
 * destroyed once its time is up and the player is far off. Pickup moves it on to the player, Use
 * hangs it on a parrot's paws and CancelUse drops it to the ground again. GetReward destroys one
 * from the inventory, passes the hand to the next in the stack and then pays. Missing managers are
 * tolerated by skipping their step.
 */
#include "game/world/items/Poop.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioClipHolder.h"
#include "game/core/audio/AudioManager.h"
#include "game/pets/Parrot.h"
#include "game/progression/QuestManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/HotBarMenu.h"
#include "game/ui/UIController.h"
#include "game/world/Player.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/InventoryItemData.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"

namespace game {
namespace {

bool IsUnder(const engine::GameObject& object, const engine::GameObject* root) {
    // Climbs from the object through its parents, so a child collider counts as part of the root.
    // A null root matches nothing.
    for (const engine::Transform* at = &object.GetTransform(); root && at; at = at->Parent()) {
        if (&at->Owner() == root) return true;
    }
    return false;
}

void MarkHotbarSlot(Item& item) {
    const UIController* ui = UIController::Instance();
    if (HotBarMenu* hotBar = ui ? ui->HotBarMenu() : nullptr) hotBar->SetItemToggleActive(&item);
}

}  // namespace

void Poop::Pickup(Player& player) {
    Item::Pickup(player);
    const GameManager* hub = GameManager::Instance();
    AudioManager* audio = hub ? hub->AudioManager() : nullptr;
    if (audio && _poopPickUpAudioHolder) audio->PlayOneShot(_poopPickUpAudioHolder->GetRandomAudioClip());
    QuestManager* quests = Quests();
    if (quests && ItemData()) quests->OnItemCollected(ItemData());
}

void Poop::Use(Pet& pet) {
    auto* parrot = dynamic_cast<Parrot*>(&pet);
    engine::Transform* paws = parrot ? parrot->PawsTransform() : nullptr;
    // Leaves before Item::Use, so a pet that cannot carry it does not change its state.
    if (!paws) return;
    Item::Use(pet);
    engine::Transform& transform = GetTransform();
    transform.SetParent(paws, false);
    // Set after the parenting, since both values are relative to the paws.
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalPosition(_parrotPawOffset);
    parrot->SetPawsPoop(this);
}

void Poop::CancelUse(Pet& pet) {
    auto* parrot = dynamic_cast<Parrot*>(&pet);
    if (!parrot) return;
    Item::CancelUse(pet);
    parrot->SetPawsPoop(nullptr);
    // The ray starts at the paws, so the parrot's own colliders must be ignored or the poop could
    // land on them.
    DropPoop(&parrot->Owner());
    parrot->StopCollectingPoop();
}

void Poop::AddItem() {
    if (ItemController* registry = Registry()) registry->AddPoop(*this);
}

void Poop::RemoveItem() {
    if (ItemController* registry = Registry()) registry->RemovePoop(*this);
}

void Poop::GetReward(Player& player) {
    // Everything the hand-in needs is read before the poop is destroyed.
    const int reward = _reward;
    const game::ItemData* itemData = ItemData();
    InventoryController* inventory = Inventory();
    if (!itemData || !inventory) return;
    const std::string title = itemData->TitleNonLocalized();
    // Destroyed before the stack is looked up, so that the next item comes from what remains.
    // After this call only locals are used, not the poop's members.
    inventory->DestroyItem(*itemData);
    const InventoryItemData* stack = inventory->FindHotbarItemData(*itemData);
    Item* next = stack ? stack->FirstItem() : nullptr;
    // The last one handed in empties the hand for all who follow it (the arrow stops seeking a can).
    player.SetHandItem(next);
    if (next) MarkHotbarSlot(*next);
    player.UpdatePrimaryCurrency(reward);
    player.AddCoinsEarnedPoops(reward);
    AnalyticsEvents::PoopCollected(title, player.PrimaryCurrency());
    if (GameManager* hub = GameManager::Instance()) hub->OnPoopCollected();
}

bool Poop::IsDisappear() const {
    const Player* player = Player::Instance();
    // Time must be below zero; exactly 0 still counts as running. With no player there is no
    // distance to measure, so the poop stays.
    if (CurrentTime() >= 0.0f || !player) return false;
    const float distance = engine::Vector3::Distance(GetTransform().Position(), player->GetTransform().Position());
    // At the default distance of 50, an expired poop 60 away vanishes, while one 40 away stays and
    // is tested again each frame.
    return distance > _distanceToDisappear;
}

void Poop::UpdateTimer() {
    // The time keeps falling below zero while the player is near, so the poop can go as soon as
    // the player leaves.
    SetCurrentTime(CurrentTime() - FrameTime());
    if (IsDisappear()) RemoveAndDestroy();
}

void Poop::Update() {
    // The clock stands still while the poop is in use, and the destroy check keeps a poop already
    // on its way out from being removed twice.
    if (!_inUse && !Owner().IsDestroyRequested()) UpdateTimer();
}

void Poop::DropPoop(const engine::GameObject* ignored) {
    const engine::Vector3 from = GetTransform().Position();
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(from, engine::Vector3::Down(), _groundDistance, _groundMask, false)) {
        // The poop's own colliders are skipped as well, and the first hit left is taken as the
        // ground.
        if (IsUnder(*hit.gameObject, ignored) || IsUnder(*hit.gameObject, &Owner())) continue;
        const GameManager* hub = GameManager::Instance();
        // Moves it out of the parrot's hierarchy, so it no longer follows the paws.
        if (engine::Transform* container = hub ? hub->ItemsContainer() : nullptr) GetTransform().SetParent(container, true);
        // The identity rotation clears any tilt taken over from the paws.
        GetTransform().SetPositionAndRotation(hit.point, engine::Quaternion::Identity());
        return;
    }
}

void Poop::Describe(engine::TypeBuilder<Poop>& t) {
    t.Base<Item>()
        .Field("_reward", &Poop::_reward).Min(0)
        .Field("_distanceToDisappear", &Poop::_distanceToDisappear).Min(0)
        .Field("_parrotPawOffset", &Poop::_parrotPawOffset)
        .Field("_groundMask", &Poop::_groundMask)
        .Field("_groundDistance", &Poop::_groundDistance).Min(0)
        .Field("_poopPickUpAudioHolder", &Poop::_poopPickUpAudioHolder);
}

}  // namespace game
