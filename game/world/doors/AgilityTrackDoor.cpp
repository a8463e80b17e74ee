/*
 * Answers a tap by ending the player's interaction first, then asking the UI, if there is one, for
 * the mini-game panel.
 */
#include "game/world/doors/AgilityTrackDoor.h"

#include "game/ui/UIController.h"
#include "game/world/Player.h"

namespace game {

void AgilityTrackDoor::WorldInteract(Player& player) {
    player.StopInteractionWithObject();
    if (UIController* ui = UIController::Instance()) ui->ShowMiniGamePanel(true);
}

}  // namespace game
