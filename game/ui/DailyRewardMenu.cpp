/*
 * Binds a fixed row of tiles to the calendar slots and scrolls to the current day. SetUp does this
 * whenever the menu is enabled, and again through UpdateIfActive while it is visible. Start adds a
 * single layout rebuild one frame later.
 */
#include "game/ui/DailyRewardMenu.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameManager.h"
#include "game/progression/QuestManager.h"
#include "game/ui/DailyRewardItem.h"

namespace game {

void DailyRewardMenu::OnEnable() { SetUp(); }

void DailyRewardMenu::Start() {
    StopAllRoutines();
    StartRoutine(RebuildLayoutNextFrame());
}

void DailyRewardMenu::UpdateIfActive() {
    if (Owner().ActiveInHierarchy()) SetUp();
}

void DailyRewardMenu::SetUp() {
    const GameManager* hub = GameManager::Instance();
    const QuestManager* quests = hub ? hub->QuestManager() : nullptr;
    // Without a quest manager the tiles and the scroll position stay as they were.
    if (!quests) return;
    const std::vector<DailyRewardProgression>& slots = quests->DailyRewards();
    for (size_t i = 0; i < _dailyRewardItems.size(); ++i) {
        DailyRewardItem* tile = _dailyRewardItems[i].Get();
        // A tile past the calendar's slots has nothing to show.
        if (tile) tile->Owner().SetActive(i < slots.size());
        if (tile && i < slots.size()) tile->SetData(static_cast<int>(i));
    }
    const int day = quests->CurrentDailyRewardDay();
    engine::ui::ScrollRect* scroll = _scrollRect.Get();
    // The scroll positions are authored per day: with 0, 0.5 and 1, day 1 scrolls to 0.5. A day
    // without an entry leaves the scroll where it is.
    if (scroll && day >= 0 && static_cast<size_t>(day) < _scrollRectHorizontalPosition.size()) {
        scroll->SetHorizontalNormalizedPosition(_scrollRectHorizontalPosition[static_cast<size_t>(day)]);
    }
}

engine::Routine DailyRewardMenu::RebuildLayoutNextFrame() {
    // Waiting a frame lets the tiles switched on and filled in this frame settle before the strip
    // is measured.
    co_await engine::NextFrame{};
    engine::GameObject* strip = _horizontalLayoutGroupRect.Get();
    if (engine::ui::LayoutGroup* layout = strip ? strip->GetComponent<engine::ui::LayoutGroup>() : nullptr) layout->RebuildImmediate();
}

void DailyRewardMenu::Describe(engine::TypeBuilder<DailyRewardMenu>& t) {
    t.Field("_horizontalLayoutGroupRect", &DailyRewardMenu::_horizontalLayoutGroupRect)
        .Field("_scrollRect", &DailyRewardMenu::_scrollRect)
        .Field("_scrollRectHorizontalPosition", &DailyRewardMenu::_scrollRectHorizontalPosition)
        .Range(0, 1)
        .Field("_dailyRewardItems", &DailyRewardMenu::_dailyRewardItems);
}

}  // namespace game
