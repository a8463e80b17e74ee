#include "game/world/doors/AnimalShelterNPC.h"

#include "engine/object/GameObject.h"
#include "game/core/GameManager.h"
#include "game/ui/UIController.h"
#include "game/world/Player.h"
#include "game/world/PlayerNavigation.h"
#include "game/world/doors/LeashItem.h"
#include "game/world/doors/StrayPet.h"

namespace game {
namespace {

// The stray on the leash in the player's hand, or null.
StrayPet* LeashedStrayInHand() {
    const Player* player = Player::Instance();
    const auto* leash = player ? dynamic_cast<const LeashItem*>(player->HandItem()) : nullptr;
    return leash ? leash->GetStrayPet() : nullptr;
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
    if (UIController* ui = UIController::Instance()) ui->ShowShelterReward(strayPet.CaptureReward());
}

}  // namespace game
