/*
 * Draws one calendar slot as done, claimable today or still to come, and pays its reward. SetData
 * binds the tile to an index, and later calls look the slot up again through Slot. A claim runs
 * from OnClaimButton through the rewarded video to PayReward, which checks the claim again, pays,
 * marks the day claimed and leaves the new look to OnAnimationCompleted. The button also follows
 * video availability, through a subscription held while the tile is enabled.
 */
#include "game/ui/DailyRewardItem.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/progression/QuestManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/DailyQuestMenu.h"
#include "game/ui/Widgets.h"
#include "game/world/Player.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/ItemDataReferenceHolder.h"
#include "platform/Platform.h"

namespace game {
namespace {

const GameManager* Hub() { return GameManager::Instance(); }

QuestManager* Quests() { return Hub() ? Hub()->QuestManager() : nullptr; }

AdsManager* Ads() { return Hub() ? Hub()->AdsManager() : nullptr; }

std::string Translate(const std::string& term) { return engine::Runtime::Get().Platform().Terms().Translate(term); }

platform::DateTime Now() { return engine::Runtime::Get().Platform().WallClock().Now(); }

// Without a quest manager the current day reads as 0, the same as the first day, so callers that
// need a real slot also check Slot.
int CurrentDay() {
    const QuestManager* quests = Quests();
    return quests ? quests->CurrentDailyRewardDay() : 0;
}

}  // namespace

// Null when there is no manager or the index is outside the calendar. The pointer leads into the
// manager's own list, so fetch it anew instead of keeping it across calls that may rebuild the
// calendar.
const DailyRewardProgression* DailyRewardItem::Slot() const {
    const QuestManager* quests = Quests();
    if (!quests || _dailyRewardIndex < 0 || static_cast<size_t>(_dailyRewardIndex) >= quests->DailyRewards().size()) return nullptr;
    return &quests->DailyRewards()[static_cast<size_t>(_dailyRewardIndex)];
}

void DailyRewardItem::SetData(int index) {
    // Stored first, because Slot and UpdateState below work from it.
    _dailyRewardIndex = index;
    const bool isToday = index == CurrentDay();
    // Indexes start at 0 and shown days at 1, so index 2 reads as day 3 unless it is today.
    widgets::SetText(_dayText, isToday ? Translate("Today") : Translate("Day") + " " + std::to_string(index + 1));
    if (engine::ui::Image* background = _dayBackground.Get()) background->SetSprite(isToday ? _dayBackgroundGreen : _dayBackgroundRed);
    const AdsManager* ads = Ads();
    // Only the state at the time of binding; OnAvailabilityChanged keeps it up to date afterwards.
    if (engine::ui::Button* claim = _claimButton.Get()) claim->SetInteractable(ads && ads->IsRewardedVideoAvailable());
    _isTomorrow = index == CurrentDay() + 1;
    const DailyRewardProgression* slot = Slot();
    if (!slot) return;
    if (slot->RewardType == RewardType::ITEM) {
        // An item that cannot be found gives an empty title and leaves the icon as it was.
        const ItemData* item = _itemDataReferenceHolder ? _itemDataReferenceHolder->GetItemDataReference(slot->ItemGuid) : nullptr;
        const std::string title = item ? item->Title() : "";
        widgets::SetText(_rewardText, title);
        widgets::SetText(_claimButtonText, title);
        if (engine::ui::Image* icon = _rewardIcon.Get(); icon && item) icon->SetSprite(item->Icon());
    } else {
        widgets::SetText(_rewardText, "+" + std::to_string(slot->Amount));
        widgets::SetText(_claimButtonText, "+" + std::to_string(slot->Amount));
    }
    UpdateState();
}

void DailyRewardItem::UpdateState() const {
    const DailyRewardProgression* slot = Slot();
    const int day = CurrentDay();
    // With the current day at 2, tile 1 is done even if it was never claimed, tile 2 is today's
    // until its slot is claimed, and tile 3 is still to come.
    const bool done = _dailyRewardIndex < day || (slot && slot->IsClaimed);
    const bool today = !done && _dailyRewardIndex == day;
    widgets::SetActive(_activeBackground, today);
    widgets::SetActive(_effectImage, today);
    // Hides the button's whole object on other days, while SetInteractable elsewhere only decides
    // whether the visible button responds.
    if (engine::ui::Button* claim = _claimButton.Get()) claim->Owner().SetActive(today);
    widgets::SetActive(_completedImage, done);
    if (engine::ui::Image* reward = _rewardImage.Get()) {
        reward->Owner().SetActive(!done && !today);
        reward->SetSprite(done ? _rewardBackgroundGreen : _rewardBackgroundBlue);
    }
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(done ? _completedItemAlpha : 1.0f);
}

void DailyRewardItem::OnClaimButton() {
    AdsManager* ads = Ads();
    const QuestManager* quests = Quests();
    if (!ads || !quests) return;
    // The reward is bound to this slot and to the window it was opened in.
    ads->ShowRewardVideo([tile = engine::Ref<DailyRewardItem>(this), windowStart = quests->DailyRewardStartDate()] {
        if (DailyRewardItem* item = tile.Get()) item->PayReward(windowStart);
    });
}

void DailyRewardItem::PayReward(const platform::DateTime& windowStart) {
    QuestManager* quests = Quests();
    Player* player = Player::Instance();
    const DailyRewardProgression* slot = Slot();
    // A reward reported twice, or after midnight moved the calendar on, pays nothing.
    if (!quests || !player || !slot || !quests->CanClaimDailyReward(_dailyRewardIndex, windowStart)) return;
    // Each case must pay or return: whatever leaves this switch by a break is marked as claimed
    // below.
    switch (slot->RewardType) {
        case RewardType::ITEM: {
            const ItemData* item = _itemDataReferenceHolder ? _itemDataReferenceHolder->GetItemDataReference(slot->ItemGuid) : nullptr;
            engine::GameObject* made = item && item->ItemPrefab() ? engine::Instantiate(*item->ItemPrefab()) : nullptr;
            Item* reward = made ? made->GetComponent<Item>() : nullptr;
            // An item the content no longer knows pays nothing and leaves the day unclaimed.
            if (!reward) return;
            reward->AddToInventory();
            break;
        }
        // The secondary currency is set to a new total, so 40 plus a reward of 5 is passed as 45,
        // while the primary call takes just the amount.
        case RewardType::CURRENCY_SECONDARY: player->SetSecondaryCurrency(player->SecondaryCurrency() + slot->Amount); break;
        case RewardType::CURRENCY_PRIMARY: player->UpdatePrimaryCurrency(slot->Amount); break;
        // An unknown reward type pays nothing and leaves the day unclaimed.
        default: return;
    }
    if (engine::ui::Button* claim = _claimButton.Get()) claim->SetInteractable(false);
    // Sent after the payout, so the balances are read once the reward has been given. The day is
    // counted from 1 here as well.
    AnalyticsEvents::DailyRewardClaim(_dailyRewardIndex + 1, player->PrimaryCurrency(), player->SecondaryCurrency());
    // Must come before OnAnimationCompleted, whose UpdateState reads the claimed flag to show the
    // tile as done.
    quests->SetDailyRewardClaimed(_dailyRewardIndex);
    widgets::SetActive(_effectImage, false);
    // With an animation the tile keeps today's look until OnAnimationCompleted is called at its
    // end; without one that step runs at once.
    if (engine::GameObject* animation = _completeAnimation.Get()) {
        animation->SetActive(true);
    } else {
        OnAnimationCompleted();
    }
}

void DailyRewardItem::OnAnimationCompleted() { UpdateState(); }

void DailyRewardItem::OnAvailabilityChanged(bool isAvailable) const {
    const DailyRewardProgression* slot = Slot();
    // An available video alone is not enough: a claimed tile, or one for another day, stays
    // disabled when availability changes.
    const bool claimable = slot && !slot->IsClaimed && _dailyRewardIndex == CurrentDay();
    if (engine::ui::Button* claim = _claimButton.Get()) claim->SetInteractable(isAvailable && claimable);
}

void DailyRewardItem::OnEnable() {
    if (AdsManager* ads = Ads()) {
        // The token is kept so that OnDisable can end exactly this subscription; otherwise each
        // time the tile is enabled would add another listener.
        _availabilityToken = ads->RewardedVideoAvailabilityChanged().Subscribe(
            [tile = engine::Ref<DailyRewardItem>(this)](bool isAvailable) {
                if (const DailyRewardItem* item = tile.Get()) item->OnAvailabilityChanged(isAvailable);
            });
    }
}

void DailyRewardItem::OnDisable() {
    if (AdsManager* ads = Ads()) ads->RewardedVideoAvailabilityChanged().Unsubscribe(_availabilityToken);
    _availabilityToken = 0;
}

void DailyRewardItem::Update() {
    if (!_isTomorrow) return;
    const QuestManager* quests = Quests();
    const platform::DateTime now = Now();
    // The countdown shows only while the start date lies ahead; once it is reached, the timer is
    // hidden.
    const bool counting = quests && quests->DailyRewardStartDate() > now;
    widgets::SetActive(_timerContainer, counting);
    if (counting) widgets::SetText(_timerText, DailyQuestMenu::FormatSpan(quests->DailyRewardStartDate().SecondsSince(now)));
}

void DailyRewardItem::Describe(engine::TypeBuilder<DailyRewardItem>& t) {
    t.Field("_canvasGroup", &DailyRewardItem::_canvasGroup)
        .Field("_rewardText", &DailyRewardItem::_rewardText)
        .Field("_dayText", &DailyRewardItem::_dayText)
        .Field("_rewardIcon", &DailyRewardItem::_rewardIcon)
        .Field("_activeBackground", &DailyRewardItem::_activeBackground)
        .Field("_dayBackground", &DailyRewardItem::_dayBackground)
        .Field("_rewardImage", &DailyRewardItem::_rewardImage)
        .Field("_effectImage", &DailyRewardItem::_effectImage)
        .Field("_claimButton", &DailyRewardItem::_claimButton)
        .Field("_claimButtonText", &DailyRewardItem::_claimButtonText)
        .Field("_completedImage", &DailyRewardItem::_completedImage)
        .Field("_timerContainer", &DailyRewardItem::_timerContainer)
        .Field("_timerText", &DailyRewardItem::_timerText)
        .Field("_dayBackgroundGreen", &DailyRewardItem::_dayBackgroundGreen)
        .Field("_dayBackgroundRed", &DailyRewardItem::_dayBackgroundRed)
        .Field("_rewardBackgroundGreen", &DailyRewardItem::_rewardBackgroundGreen)
        .Field("_rewardBackgroundBlue", &DailyRewardItem::_rewardBackgroundBlue)
        .Field("_itemDataReferenceHolder", &DailyRewardItem::_itemDataReferenceHolder)
        .Field("_completedItemAlpha", &DailyRewardItem::_completedItemAlpha)
        .Range(0, 1)
        .Field("_completeAnimation", &DailyRewardItem::_completeAnimation)
        .Method("OnClaimButton", &DailyRewardItem::OnClaimButton)
        .Method("OnAnimationCompleted", &DailyRewardItem::OnAnimationCompleted);
}

}  // namespace game
