#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Text;
}

namespace game {

// The poop ad reward popup: the coins are paid when the rewarded video reports its reward.
class PoopsRewardPopup : public engine::Component {
public:
    // Shows the popup for a reward of this many coins.
    void ShowPopup(int rewardAmount);
    // The collect button: plays a rewarded video and closes; the coins come with its reward.
    void OnCollect();
    // The close button: the offer is gone.
    void OnClose();

    int RewardAmount() const { return _rewardAmount; }

    static void Describe(engine::TypeBuilder<PoopsRewardPopup>& t);

private:
    engine::Ref<engine::ui::Text> _amountText;
    int _rewardAmount = 0;
};

}  // namespace game
