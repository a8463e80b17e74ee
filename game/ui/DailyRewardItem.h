#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "platform/core/Signal.h"
#include "platform/time/DateTime.h"

#include <string>

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class ItemDataReferenceHolder;
struct DailyRewardProgression;

// One day of the daily-reward calendar. Today's tile pays its reward after a rewarded video;
// the next day's tile counts down to the next claim once today's is claimed. The tile reads its
// slot by index, so a calendar rebuilt under it is never read through a stale reference.
class DailyRewardItem : public engine::Component {
public:
    void SetData(int index);
    // Shows a rewarded video; its reward pays this tile's slot.
    void OnClaimButton();
    // The end of the claim animation: the claimed look.
    void OnAnimationCompleted();
    int DailyRewardIndex() const { return _dailyRewardIndex; }
    bool IsTomorrow() const { return _isTomorrow; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<DailyRewardItem>& t);

private:
    const DailyRewardProgression* Slot() const;
    void UpdateState() const;
    // The video's reward for the slot and window the claim was opened for.
    void PayReward(const platform::DateTime& windowStart);
    void OnAvailabilityChanged(bool isAvailable) const;

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Text> _rewardText;
    engine::Ref<engine::ui::Text> _dayText;
    engine::Ref<engine::ui::Image> _rewardIcon;
    engine::Ref<engine::GameObject> _activeBackground;
    engine::Ref<engine::ui::Image> _dayBackground;
    engine::Ref<engine::ui::Image> _rewardImage;
    engine::Ref<engine::GameObject> _effectImage;
    engine::Ref<engine::ui::Button> _claimButton;
    engine::Ref<engine::ui::Text> _claimButtonText;
    engine::Ref<engine::GameObject> _completedImage;
    engine::Ref<engine::GameObject> _timerContainer;
    engine::Ref<engine::ui::Text> _timerText;
    std::string _dayBackgroundGreen;
    std::string _dayBackgroundRed;
    std::string _rewardBackgroundGreen;
    std::string _rewardBackgroundBlue;
    ItemDataReferenceHolder* _itemDataReferenceHolder = nullptr;
    float _completedItemAlpha = 0.5f;
    engine::Ref<engine::GameObject> _completeAnimation;
    int _dailyRewardIndex = 0;
    bool _isTomorrow = false;
    platform::Signal<bool>::Token _availabilityToken = 0;
};

}  // namespace game
