/*
 * Shows one achievement as a menu row and lets the player claim its reward. SetData binds the row
 * to an achievement and fills in its texts, icon and progress, then HandleAchievementState sets
 * the parts that depend on its state. Claim pays the player, marks the achievement completed
 * through the quest manager and refreshes the row, either at once or when the completion animation
 * reports its end. The row keeps no copy of the state: it reads it from the bound achievement each
 * time.
 */
#include "game/ui/AchievementItemUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/progression/AchievementData.h"
#include "game/progression/QuestManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/AchievementsMenu.h"
#include "game/ui/QuestItemUI.h"
#include "game/ui/Widgets.h"
#include "game/world/Player.h"

namespace game {
void AchievementItemUI::SetData(AchievementData* achievementData, AchievementsMenu* achievementsMenu) {
    _achievementData = achievementData;
    _achievementsMenu = engine::Ref<AchievementsMenu>(achievementsMenu);
    // With null, the row keeps its earlier contents, and the other methods that read the
    // achievement return early or skip their work.
    if (!achievementData) return;
    widgets::SetText(_achievementTitle, achievementData->Title());
    widgets::SetText(_rewardText, std::to_string(achievementData->Reward()));
    widgets::SetText(_claimRewardText, std::to_string(achievementData->Reward()));
    const int current = achievementData->GetCurrentAmount();
    const int required = achievementData->AmountRequirement();
    // With 3 of 10 done the slider stands at 0.3 and the text reads "3/10". A requirement of 0
    // would divide by zero, so progress becomes 0 and the slider is hidden.
    const float progress = required > 0 ? static_cast<float>(current) / static_cast<float>(required) : 0.0f;
    if (engine::ui::Slider* slider = _achievementProgressionSlider.Get()) {
        // Set without notice, so that filling in the row does not look like a change made by the
        // player.
        slider->SetValueWithoutNotify(progress);
        slider->Owner().SetActive(required > 0);
    }
    widgets::SetActive(_progressionFillImage, progress > QuestItemUI::FILL_THRESHOLD);
    widgets::SetText(_achievementProgressionText, std::to_string(current) + "/" + std::to_string(required));
    HandleAchievementState();
    // An achievement without an icon leaves the image's present sprite in place.
    if (engine::ui::Image* icon = _achievementIcon.Get(); icon && !achievementData->AchievementIcon().empty()) {
        icon->SetSprite(achievementData->AchievementIcon());
    }
}

void AchievementItemUI::HandleAchievementState() const {
    if (!_achievementData) return;
    const AchievementState state = _achievementData->AchievementState();
    const bool completed = state == AchievementState::COMPLETED;
    const bool pending = state == AchievementState::PENDING_REWARD;
    // Only a completed row takes the configured alpha; the others go back to 1, which matters when
    // a row is bound to a different achievement.
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(completed ? _completedItemAlpha : 1.0f);
    if (engine::ui::Button* claim = _claimButton.Get()) {
        claim->Owner().SetActive(pending);
        claim->SetInteractable(pending);
    }
    // The three images follow the state: active for a pending reward, reward while in progress,
    // completed at the end.
    widgets::SetActive(_activeImage, pending);
    widgets::SetActive(_rewardImage, state == AchievementState::IN_PROGRESS);
    widgets::SetActive(_completedImage, completed);
}

void AchievementItemUI::UpdateSiblingIndex() {
    if (!_achievementData) return;
    // Pending rewards move to the front and completed ones to the back, while rows in progress are
    // not moved themselves. When several pending rows are updated in turn, the last one updated
    // ends up first.
    if (_achievementData->AchievementState() == AchievementState::PENDING_REWARD) GetTransform().SetAsFirstSibling();
    if (_achievementData->AchievementState() == AchievementState::COMPLETED) GetTransform().SetAsLastSibling();
}

void AchievementItemUI::Claim() {
    // Disabled before anything else, so the button takes no further press while the claim runs.
    if (engine::ui::Button* claim = _claimButton.Get()) claim->SetInteractable(false);
    // Only a pending reward pays: a second press before the animation ends finds it completed.
    if (!_achievementData || _achievementData->AchievementState() != AchievementState::PENDING_REWARD) return;
    const int reward = _achievementData->Reward();
    if (Player* player = Player::Instance()) {
        player->UpdatePrimaryCurrency(reward);
        player->AddCoinsEarnedQuests(reward);
        // The balance is read after the payment, so the event reports the coins held once the
        // reward is in.
        AnalyticsEvents::AchievementCompleted(_achievementData->Title(), player->PrimaryCurrency());
    }
    const GameManager* hub = GameManager::Instance();
    // The state must change before the row is refreshed below, or the refresh would show the
    // reward as still pending and enable the button again.
    if (QuestManager* quests = hub ? hub->QuestManager() : nullptr) quests->SetAchievementCompleted(*_achievementData);
    if (engine::GameObject* animation = _completedAnimation.Get()) {
        // The final look waits for OnAnimationCompleted, which Describe exposes by name; without
        // an animation object, it is called directly.
        animation->SetActive(true);
    } else {
        OnAnimationCompleted();
    }
}

void AchievementItemUI::OnAnimationCompleted() { HandleAchievementState(); }

void AchievementItemUI::Describe(engine::TypeBuilder<AchievementItemUI>& t) {
    t.Field("_canvasGroup", &AchievementItemUI::_canvasGroup)
        .Field("_achievementIcon", &AchievementItemUI::_achievementIcon)
        .Field("_activeImage", &AchievementItemUI::_activeImage)
        .Field("_achievementTitle", &AchievementItemUI::_achievementTitle)
        .Field("_rewardText", &AchievementItemUI::_rewardText)
        .Field("_claimRewardText", &AchievementItemUI::_claimRewardText)
        .Field("_achievementProgressionSlider", &AchievementItemUI::_achievementProgressionSlider)
        .Field("_progressionFillImage", &AchievementItemUI::_progressionFillImage)
        .Field("_achievementProgressionText", &AchievementItemUI::_achievementProgressionText)
        .Field("_claimButton", &AchievementItemUI::_claimButton)
        .Field("_rewardImage", &AchievementItemUI::_rewardImage)
        .Field("_completedImage", &AchievementItemUI::_completedImage)
        .Field("_completedItemAlpha", &AchievementItemUI::_completedItemAlpha)
        .Range(0, 1)
        .Field("_completedAnimation", &AchievementItemUI::_completedAnimation)
        .Method("Claim", &AchievementItemUI::Claim)
        .Method("OnAnimationCompleted", &AchievementItemUI::OnAnimationCompleted);
}

}  // namespace game
