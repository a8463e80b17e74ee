/*
 * Shows the amount of a capture reward and, on collect, reports the capture, hides the popup and
 * ends the player's interaction.
 */
#include "game/ui/ShelterRewardPopup.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ScreenVisibility.h"
#include "engine/ui/Text.h"
#include "game/services/AnalyticsEvents.h"
#include "game/world/Player.h"

namespace game {

void ShelterRewardPopup::ShowPopup(int rewardAmount) {
    _rewardAmount = rewardAmount;
    // The text is written before the popup is activated, so it does not appear with the previous
    // amount.
    if (engine::ui::Text* text = _amountText.Get()) text->SetText(std::to_string(rewardAmount));
    Owner().SetActive(true);
}

void ShelterRewardPopup::CollectReward() {
    Player* player = Player::Instance();
    if (player) {
        // The event carries the player's primary currency, not the reward amount. Without a player
        // it is skipped, but the popup still closes.
        AnalyticsEvents::StrayPetCapture(player->PrimaryCurrency());
    }
    engine::ui::ScreenVisibility::Hide(Owner(), _disappearAnimation.Get());
    if (player) player->StopInteractionWithObject();
}

void ShelterRewardPopup::Describe(engine::TypeBuilder<ShelterRewardPopup>& t) {
    t.Field("_amountText", &ShelterRewardPopup::_amountText)
        .Field("_disappearAnimation", &ShelterRewardPopup::_disappearAnimation)
        .Method("CollectReward", &ShelterRewardPopup::CollectReward);
}

}  // namespace game
