/*
 * Shows one daily quest and pays it out. The widget keeps only the quest's index and looks the
 * quest up through the manager at each use, so the index has to follow the manager's list. Claim
 * pays the player, removes the quest, tells the menu and starts the closing animation;
 * OnAnimationCompleted then has the menu remove the widget. OnQuestRemoved shifts the index when a
 * quest leaves the list.
 */
#include "game/ui/QuestItemUI.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/pets/tricks/PetAction.h"
#include "game/progression/QuestManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/DailyQuestMenu.h"
#include "game/ui/Widgets.h"
#include "game/world/Player.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/ItemDataReferenceHolder.h"
#include "platform/Platform.h"

namespace game {
namespace {

QuestManager* Quests() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->QuestManager() : nullptr;
}

const PetAction* FindPetAction(const std::string& guid) {
    const auto* assets = engine::Runtime::Get().Service<engine::AssetDatabase>();
    // An unknown GUID, or one that belongs to another type of asset, gives null.
    return assets ? dynamic_cast<const PetAction*>(assets->FindByGuid(guid)) : nullptr;
}

}  // namespace

const QuestProgression* QuestItemUI::Quest() const {
    const QuestManager* quests = Quests();
    return quests ? quests->DailyQuestAt(_questIndex) : nullptr;
}

void QuestItemUI::SetData(int questIndex, DailyQuestMenu* dailyQuestMenu) {
    _questIndex = questIndex;
    _dailyQuestMenu = engine::Ref<DailyQuestMenu>(dailyQuestMenu);
    const QuestProgression* quest = Quest();
    if (!quest) return;
    widgets::SetText(_questTitle, engine::Runtime::Get().Platform().Terms().Translate(quest->Title));
    widgets::SetText(_rewardText, std::to_string(quest->Reward));
    widgets::SetText(_claimRewardText, std::to_string(quest->Reward));
    // 3 of 4 gives 0.75. A target of zero or less gives 0 in place of a division, and the slider
    // is hidden for it below.
    const float progress = quest->TargetAmount > 0 ? static_cast<float>(quest->CurrentAmount) / static_cast<float>(quest->TargetAmount) : 0.0f;
    if (engine::ui::Slider* slider = _questProgressionSlider.Get()) {
        slider->SetValueWithoutNotify(progress);
        slider->Owner().SetActive(quest->TargetAmount > 0);
    }
    widgets::SetActive(_progressionFillImage, progress > FILL_THRESHOLD);
    widgets::SetText(_questProgressionText, std::to_string(quest->CurrentAmount) + "/" + std::to_string(quest->TargetAmount));
    if (engine::ui::Button* claim = _claimButton.Get()) {
        claim->SetInteractable(quest->IsCompleted);
        claim->Owner().SetActive(quest->IsCompleted);
    }
    widgets::SetActive(_activeImage, quest->IsCompleted);
    widgets::SetActive(_rewardImage, !quest->IsCompleted);
    ShowIcon(*quest);
    // Puts finished quests on top. Each completed one moves ahead of those before it, so two
    // filled in turn end up in reverse order.
    if (quest->IsCompleted) GetTransform().SetAsFirstSibling();
}

void QuestItemUI::ShowIcon(const QuestProgression& quest) const {
    engine::ui::Image* icon = _questIcon.Get();
    if (!icon) return;
    // A GUID no definition knows keeps the template's icon.
    if (!quest.ItemGuidList.empty()) {
        // Items win over tricks, and only the first GUID of a list counts. If it is not found, the
        // tricks are not tried.
        const ItemData* item = _itemDataReferenceHolder ? _itemDataReferenceHolder->GetItemDataReference(quest.ItemGuidList.front()) : nullptr;
        if (item) icon->SetSprite(item->Icon());
    } else if (!quest.PetActionGuidList.empty()) {
        if (const PetAction* action = FindPetAction(quest.PetActionGuidList.front()); action && !action->Icon().empty()) {
            icon->SetSprite(action->Icon());
        }
    }
}

void QuestItemUI::Claim() {
    engine::ui::Button* claim = _claimButton.Get();
    const QuestProgression* quest = Quest();
    // The button goes off at once, so a second press during the animation finds nothing to pay.
    if (claim) claim->SetInteractable(false);
    // Checked anew, so a press on an unfinished or vanished quest pays nothing.
    if (!quest || !quest->IsCompleted) return;
    // Copied because the quest pointer must not be read after RemoveDailyQuest takes the entry
    // out, and _questIndex may change when the removal is passed on.
    const int reward = quest->Reward;
    const std::string title = quest->Title;
    const int claimed = _questIndex;
    if (Player* player = Player::Instance()) {
        player->UpdatePrimaryCurrency(reward);
        player->AddCoinsEarnedQuests(reward);
        // Sent after the payment, so the event carries the balance as it stands afterwards.
        AnalyticsEvents::DailyQuestCompleted(title, player->PrimaryCurrency());
    }
    // The manager drops the quest before the menu hears of it, so indices shifted in
    // OnQuestRemoved match the shortened list.
    if (QuestManager* quests = Quests()) quests->RemoveDailyQuest(claimed);
    if (DailyQuestMenu* menu = _dailyQuestMenu.Get()) menu->OnQuestRemoved(claimed);
    // With an animation the widget stays until OnAnimationCompleted is called; without one its
    // removal is asked for right here.
    if (engine::GameObject* animation = _completeAnimation.Get()) {
        animation->SetActive(true);
    } else {
        OnAnimationCompleted();
    }
}

void QuestItemUI::OnQuestRemoved(int index) {
    // After quest 2 is removed, widget 2 gets -1, 3 becomes 2 and 1 stays. The -1 is below every
    // valid index, so later removals leave it alone.
    if (_questIndex == index) {
        _questIndex = -1;
    } else if (_questIndex > index) {
        --_questIndex;
    }
}

void QuestItemUI::OnAnimationCompleted() {
    if (DailyQuestMenu* menu = _dailyQuestMenu.Get()) menu->RemoveDailyQuestItem(this);
}

void QuestItemUI::Describe(engine::TypeBuilder<QuestItemUI>& t) {
    t.Field("_questIcon", &QuestItemUI::_questIcon)
        .Field("_activeImage", &QuestItemUI::_activeImage)
        .Field("_questTitle", &QuestItemUI::_questTitle)
        .Field("_rewardText", &QuestItemUI::_rewardText)
        .Field("_claimRewardText", &QuestItemUI::_claimRewardText)
        .Field("_questProgressionSlider", &QuestItemUI::_questProgressionSlider)
        .Field("_progressionFillImage", &QuestItemUI::_progressionFillImage)
        .Field("_questProgressionText", &QuestItemUI::_questProgressionText)
        .Field("_rewardImage", &QuestItemUI::_rewardImage)
        .Field("_claimButton", &QuestItemUI::_claimButton)
        .Field("_itemDataReferenceHolder", &QuestItemUI::_itemDataReferenceHolder)
        .Field("_completeAnimation", &QuestItemUI::_completeAnimation)
        .Method("Claim", &QuestItemUI::Claim)
        .Method("OnAnimationCompleted", &QuestItemUI::OnAnimationCompleted);
}

}  // namespace game
