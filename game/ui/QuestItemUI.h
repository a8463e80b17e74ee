#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class DailyQuestMenu;
class ItemDataReferenceHolder;
struct QuestProgression;

// One quest row of the to-do panel. It knows its quest by the quest's position in the day's
// list (kept up to date as claims take quests out), never by a reference into that list.
class QuestItemUI : public engine::Component {
public:
    // Below this share of the target the slider's fill stays hidden (it would not draw cleanly).
    static constexpr float FILL_THRESHOLD = 0.075f;

    void SetData(int questIndex, DailyQuestMenu* dailyQuestMenu);
    // The claim button: pays the quest's coins once, and lets it go.
    void Claim();
    // The end of the claim animation: the row leaves the menu.
    void OnAnimationCompleted();
    // Quest `index` left the list; a row behind it moves up, the claimed row knows no quest.
    void OnQuestRemoved(int index);
    // The row's quest, or null once claimed.
    const QuestProgression* Quest() const;
    int QuestIndex() const { return _questIndex; }

    static void Describe(engine::TypeBuilder<QuestItemUI>& t);

private:
    void ShowIcon(const QuestProgression& quest) const;

    engine::Ref<engine::ui::Image> _questIcon;
    engine::Ref<engine::GameObject> _activeImage;
    engine::Ref<engine::ui::Text> _questTitle;
    engine::Ref<engine::ui::Text> _rewardText;
    engine::Ref<engine::ui::Text> _claimRewardText;
    engine::Ref<engine::ui::Slider> _questProgressionSlider;
    engine::Ref<engine::GameObject> _progressionFillImage;
    engine::Ref<engine::ui::Text> _questProgressionText;
    engine::Ref<engine::GameObject> _rewardImage;
    engine::Ref<engine::ui::Button> _claimButton;
    ItemDataReferenceHolder* _itemDataReferenceHolder = nullptr;
    engine::Ref<engine::GameObject> _completeAnimation;
    engine::Ref<DailyQuestMenu> _dailyQuestMenu;
    int _questIndex = -1;
};

}  // namespace game
