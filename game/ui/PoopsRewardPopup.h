#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Text;
}

namespace game {

class AudioClipHolder;
class ClipHolderEvent;

// The poop ad reward popup: only a rewarded video watched to its reward pays the coins.
class PoopsRewardPopup : public engine::Component {
public:
    // Shows the popup for a reward of this many coins.
    void ShowPopup(int rewardAmount);
    // The collect button: plays a rewarded video; its reward pays, sounds and closes the popup.
    // A video not watched to its end leaves the popup open.
    void CollectReward();
    // The close button: the offer is gone, nothing is paid.
    void ClosePopup();

    int RewardAmount() const { return _rewardAmount; }

    static void Describe(engine::TypeBuilder<PoopsRewardPopup>& t);

private:
    void PayReward();

    engine::Ref<engine::ui::Text> _amountText;
    engine::Ref<engine::GameObject> _disappearAnimation;
    AudioClipHolder* _rewardClipHolder = nullptr;
    ClipHolderEvent* _clipHolderEvent = nullptr;
    int _rewardAmount = 0;
};

}  // namespace game
