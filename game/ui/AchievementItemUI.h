#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class AchievementData;
class AchievementsMenu;

// One achievement row of the to-do panel; its look follows the achievement's state.
class AchievementItemUI : public engine::Component {
public:
    void SetData(AchievementData* achievementData, AchievementsMenu* achievementsMenu);
    // The claim button: pays a pending achievement once.
    void Claim();
    // Claimable rows to the top, completed ones to the bottom.
    void UpdateSiblingIndex();
    // The end of the claim animation: the completed look.
    void OnAnimationCompleted();

    static void Describe(engine::TypeBuilder<AchievementItemUI>& t);

private:
    void HandleAchievementState() const;

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Image> _achievementIcon;
    engine::Ref<engine::GameObject> _activeImage;
    engine::Ref<engine::ui::Text> _achievementTitle;
    engine::Ref<engine::ui::Text> _rewardText;
    engine::Ref<engine::ui::Text> _claimRewardText;
    engine::Ref<engine::ui::Slider> _achievementProgressionSlider;
    engine::Ref<engine::GameObject> _progressionFillImage;
    engine::Ref<engine::ui::Text> _achievementProgressionText;
    engine::Ref<engine::ui::Button> _claimButton;
    engine::Ref<engine::GameObject> _rewardImage;
    engine::Ref<engine::GameObject> _completedImage;
    float _completedItemAlpha = 0.6f;
    engine::Ref<engine::GameObject> _completedAnimation;
    engine::Ref<AchievementsMenu> _achievementsMenu;
    AchievementData* _achievementData = nullptr;
};

}  // namespace game
