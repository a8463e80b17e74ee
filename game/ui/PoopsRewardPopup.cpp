#include "game/ui/PoopsRewardPopup.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/services/AdsManager.h"
#include "game/world/Player.h"

namespace game {

void PoopsRewardPopup::ShowPopup(int rewardAmount) {
    _rewardAmount = rewardAmount;
    if (engine::ui::Text* text = _amountText.Get()) text->SetText(std::to_string(rewardAmount));
    Owner().SetActive(true);
}

void PoopsRewardPopup::OnCollect() {
    GameManager* hub = GameManager::Instance();
    if (game::AdsManager* ads = hub ? hub->AdsManager() : nullptr) {
        ads->ShowRewardVideo([amount = _rewardAmount] {
            if (Player* player = Player::Instance()) player->UpdatePrimaryCurrency(amount);
        });
    }
    OnClose();
}

void PoopsRewardPopup::OnClose() { Owner().SetActive(false); }

void PoopsRewardPopup::Describe(engine::TypeBuilder<PoopsRewardPopup>& t) {
    t.Field("_amountText", &PoopsRewardPopup::_amountText)
        .Method("OnCollect", &PoopsRewardPopup::OnCollect)
        .Method("OnClose", &PoopsRewardPopup::OnClose);
}

}  // namespace game
