#include "game/world/doors/AnimalShelterNPC.h"

#include "engine/object/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/npc/StrayPet.h"
#include "game/progression/QuestManager.h"
#include "game/ui/UIController.h"
#include "game/world/NpcController.h"
#include "game/world/Player.h"
#include "game/world/PlayerNavigation.h"
#include "game/world/doors/LeashItem.h"

namespace game {
namespace {

// The stray on the leash in the player's hand, or null.
StrayPet* LeashedStrayInHand() {
    const Player* player = Player::Instance();
    const auto* leash = player ? dynamic_cast<const LeashItem*>(player->HandItem()) : nullptr;
    return leash ? leash->GetStrayPet() : nullptr;
}

// The reward is paid and saved with the capture: a game closed while the popup is still up
// keeps it, and the popup's Collect only closes the popup.
void PayReward(int reward) {
    Player* player = Player::Instance();
    if (!player) return;
    player->UpdatePrimaryCurrency(reward);
    const GameManager* hub = GameManager::Instance();
    if (LoadingManager* saves = hub ? hub->LoadingManager() : nullptr) saves->SavePlayer();
}

}  // namespace

void AnimalShelterNPC::OnDoorEntered() {
    if (StrayPet* stray = LeashedStrayInHand()) {
        CaptureStrayPet(*stray);
        return;
    }
    if (GameManager* hub = GameManager::Instance()) hub->LoadShelter();
}

void AnimalShelterNPC::CaptureStrayPet(StrayPet& strayPet) {
    if (strayPet.PetState() != PetState::LEASH) return;
    // Switching the stray off lets it off the leash.
    strayPet.Owner().SetActive(false);
    const Player* player = Player::Instance();
    if (PlayerNavigation* navigation = player ? player->PlayerNavigation() : nullptr) navigation->HideNavigation();
    PayReward(strayPet.CaptureReward());
    const GameManager* hub = GameManager::Instance();
    if (NpcController* npcs = hub ? hub->NpcController() : nullptr) npcs->AddSpawnTime();
    if (QuestManager* quests = hub ? hub->QuestManager() : nullptr) quests->OnStrayDogCaptured();
    if (UIController* ui = UIController::Instance()) ui->ShowShelterReward(strayPet.CaptureReward());
}

}  // namespace game
