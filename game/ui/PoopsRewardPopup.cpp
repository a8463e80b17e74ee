/*
 * Offers coins against a rewarded video. ShowPopup stores the amount, CollectReward starts the
 * video, and its callback runs PayReward, which adds the coins, raises the sound event and hides
 * the popup.
 */
#include "game/ui/PoopsRewardPopup.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ScreenVisibility.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/events/ClipHolderEvent.h"
#include "game/services/AdsManager.h"
#include "game/world/Player.h"

namespace game {

void PoopsRewardPopup::ShowPopup(int rewardAmount) {
    _rewardAmount = rewardAmount;
    if (engine::ui::Text* text = _amountText.Get()) text->SetText(std::to_string(rewardAmount));
    Owner().SetActive(true);
}

void PoopsRewardPopup::CollectReward() {
    GameManager* hub = GameManager::Instance();
    game::AdsManager* ads = hub ? hub->AdsManager() : nullptr;
    // Without an ads manager the press does nothing and the popup stays open.
    if (!ads) return;
    // The callback holds a reference instead of a bare this, since the popup may be gone when the
    // video ends; then nothing is paid.
    engine::Ref<PoopsRewardPopup> self(this);
    ads->ShowRewardVideo([self] {
        if (PoopsRewardPopup* popup = self.Get()) popup->PayReward();
    });
}

void PoopsRewardPopup::PayReward() {
    // The amount is read now, not when the video started, so it is that of the latest ShowPopup.
    if (Player* player = Player::Instance()) player->UpdatePrimaryCurrency(_rewardAmount);
    if (_clipHolderEvent) _clipHolderEvent->Raise(_rewardClipHolder);
    ClosePopup();
}

void PoopsRewardPopup::ClosePopup() { engine::ui::ScreenVisibility::Hide(Owner(), _disappearAnimation.Get()); }

void PoopsRewardPopup::Describe(engine::TypeBuilder<PoopsRewardPopup>& t) {
    t.Field("_amountText", &PoopsRewardPopup::_amountText)
        .Field("_disappearAnimation", &PoopsRewardPopup::_disappearAnimation)
        .Field("_rewardClipHolder", &PoopsRewardPopup::_rewardClipHolder)
        .Field("_clipHolderEvent", &PoopsRewardPopup::_clipHolderEvent)
        .Method("CollectReward", &PoopsRewardPopup::CollectReward)
        .Method("ClosePopup", &PoopsRewardPopup::ClosePopup);
}

}  // namespace game
