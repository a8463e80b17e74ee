#include "game/world/doors/LeashItem.h"

#include "engine/bt/BehaviorTree.h"
#include "game/core/GameManager.h"
#include "game/core/WorldSceneManager.h"
#include "game/npc/StrayPet.h"
#include "game/world/Player.h"
#include "game/world/PlayerNavigation.h"
#include "game/world/items/ItemController.h"

namespace game {
namespace {

PlayerNavigation* Navigation() {
    const Player* player = Player::Instance();
    return player ? player->PlayerNavigation() : nullptr;
}

void StopPlayerInteraction() {
    if (Player* player = Player::Instance()) player->StopInteractionWithObject();
}

void SetLeashedVariables(const StrayPet& strayPet, bool leashed, float targetDistance) {
    engine::BehaviorTree* tree = strayPet.BehaviorTree();
    if (!tree) return;
    if (leashed) tree->SetVariableValue("TargetDistance", targetDistance);
    tree->SetVariableValue("Leashed", leashed);
}

}  // namespace

void LeashItem::Use(StrayPet& strayPet) {
    StopPlayerInteraction();
    if (IsFull()) return;
    const GameManager* hub = GameManager::Instance();
    const WorldSceneManager* world = hub ? hub->WorldSceneManager() : nullptr;
    PlayerNavigation* navigation = Navigation();
    if (world && navigation) navigation->ShowNavigation(world->PetShelterPlace());
    _strayPet = engine::Ref<StrayPet>(&strayPet);
    strayPet.SetIsLeashed(true);
    strayPet.SetPetState(PetState::LEASH);
    SetLeashedVariables(strayPet, true, _targetDistance);
}

void LeashItem::CancelUse(StrayPet& strayPet) {
    StopPlayerInteraction();
    if (PlayerNavigation* navigation = Navigation()) navigation->HideNavigation();
    Unleash(strayPet);
}

void LeashItem::Unleash(StrayPet& strayPet) {
    if (_strayPet.Get() != &strayPet) return;
    _strayPet = {};
    strayPet.SetIsLeashed(false);
    strayPet.SetPetState(PetState::STAND);
    SetLeashedVariables(strayPet, false, _targetDistance);
}

void LeashItem::OnDisable() {
    StrayPet* strayPet = _strayPet.Get();
    if (!strayPet) return;
    Unleash(*strayPet);
    if (PlayerNavigation* navigation = Navigation()) navigation->HideNavigation();
}

void LeashItem::AddItem() {
    if (ItemController* registry = Registry()) registry->AddPlayerItem(*this);
}

void LeashItem::RemoveItem() {
    if (ItemController* registry = Registry()) registry->RemovePlayerItem(*this);
}

}  // namespace game
