#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Text;
}

namespace game {

// The stray-capture reward popup. The shelter pays and saves the reward as it takes the stray,
// so the popup only tells the player: Collect pays nothing more.
class ShelterRewardPopup : public engine::Component {
public:
    // Shows the popup for a reward of this many coins.
    void ShowPopup(int rewardAmount);
    // The collect button: the capture is reported and the popup closes.
    void CollectReward();

    int RewardAmount() const { return _rewardAmount; }

    static void Describe(engine::TypeBuilder<ShelterRewardPopup>& t);

private:
    engine::Ref<engine::ui::Text> _amountText;
    engine::Ref<engine::GameObject> _disappearAnimation;
    int _rewardAmount = 0;
};

}  // namespace game
