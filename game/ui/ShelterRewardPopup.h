#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Text;
}

namespace game {

// The stray-capture reward popup: Collect pays the capture reward.
class ShelterRewardPopup : public engine::Component {
public:
    // Shows the popup for a reward of this many coins.
    void ShowPopup(int rewardAmount);
    // Pays, reports the capture, closes and ends the player's interaction.
    void CollectReward();

    static void Describe(engine::TypeBuilder<ShelterRewardPopup>& t);

private:
    engine::Ref<engine::ui::Text> _amountText;
    engine::Ref<engine::GameObject> _disappearAnimation;
    int _rewardAmount = 0;
};

}  // namespace game
