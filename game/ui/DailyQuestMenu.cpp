/*
 * Fills the container with one row per daily quest and keeps a Ref to each, or shows a countdown
 * when there are none. Build makes the rows and DestroyRows clears them, and both follow the menu
 * being enabled and disabled. Removing a row and shifting the positions of the others are separate
 * calls, RemoveDailyQuestItem and OnQuestRemoved. Update writes the countdown only while ShowTimer
 * has it switched on.
 */
#include "game/ui/DailyQuestMenu.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/progression/QuestManager.h"
#include "game/ui/QuestItemUI.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstdio>

namespace game {
namespace {

QuestManager* Quests() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->QuestManager() : nullptr;
}

}  // namespace

std::string DailyQuestMenu::FormatSpan(std::int64_t seconds) {
    // 3725 seconds gives 01:02:05. Hours keep their last two digits, so 100 hours reads as 00.
    const std::int64_t left = std::max<std::int64_t>(seconds, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(left / 3600 % 100),
                  static_cast<long long>(left / 60 % 60), static_cast<long long>(left % 60));
    return text;
}

void DailyQuestMenu::OnEnable() { Build(); }

void DailyQuestMenu::OnDisable() { DestroyRows(); }

void DailyQuestMenu::UpdateIfActive() {
    // A hidden menu needs no rebuild, because OnEnable builds the rows when it is shown.
    if (!Owner().ActiveInHierarchy()) return;
    DestroyRows();
    Build();
}

void DailyQuestMenu::Build() {
    const QuestManager* quests = Quests();
    const int count = quests ? static_cast<int>(quests->DailyQuests().size()) : 0;
    // A missing quest manager counts as no quests and also brings up the timer.
    ShowTimer(count == 0);
    engine::GameObject* container = _questContainer.Get();
    if (_questItemUI && container) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject* made = engine::Instantiate(*_questItemUI, &container->GetTransform());
            QuestItemUI* row = made ? made->GetComponent<QuestItemUI>() : nullptr;
            if (!row) continue;
            // The row gets its position in the day's list, which OnQuestRemoved later keeps in
            // step.
            row->SetData(i, this);
            _currentDailyQuestItems.emplace_back(row);
        }
    }
    // New rows start scrolled to the top.
    if (engine::ui::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void DailyQuestMenu::DestroyRows() {
    for (const engine::Ref<QuestItemUI>& row : _currentDailyQuestItems) {
        // A row destroyed elsewhere reads as null here and is only dropped from the list.
        if (QuestItemUI* item = row.Get()) engine::Runtime::Get().Destroy(item->Owner());
    }
    _currentDailyQuestItems.clear();
}

void DailyQuestMenu::ShowTimer(bool isShown) {
    _updateTimer = isShown;
    if (engine::GameObject* timer = _timerContainer.Get()) timer->SetActive(isShown);
}

void DailyQuestMenu::RemoveDailyQuestItem(QuestItemUI* questItemUI) {
    const auto found = std::find_if(_currentDailyQuestItems.begin(), _currentDailyQuestItems.end(),
                                    [questItemUI](const engine::Ref<QuestItemUI>& row) { return row.Get() == questItemUI; });
    if (found != _currentDailyQuestItems.end()) _currentDailyQuestItems.erase(found);
    if (questItemUI) engine::Runtime::Get().Destroy(questItemUI->Owner());
    const QuestManager* quests = Quests();
    // This asks the manager's list and not the rows, so the last quest must have left that list
    // before its row is removed, or the countdown stays hidden.
    if (!quests || quests->DailyQuests().empty()) ShowTimer(true);
}

void DailyQuestMenu::OnQuestRemoved(int index) {
    for (const engine::Ref<QuestItemUI>& row : _currentDailyQuestItems) {
        if (QuestItemUI* item = row.Get()) item->OnQuestRemoved(index);
    }
}

void DailyQuestMenu::Update() {
    if (!_updateTimer) return;
    const QuestManager* quests = Quests();
    engine::ui::Text* text = _timerText.Get();
    if (!quests || !text) return;
    const platform::DateTime now = engine::Runtime::Get().Platform().WallClock().Now();
    // Once the update time has passed, the span is negative and the text stays at 00:00:00.
    text->SetText(FormatSpan(quests->DailyQuestUpdateTime().SecondsSince(now)));
}

void DailyQuestMenu::Describe(engine::TypeBuilder<DailyQuestMenu>& t) {
    t.Field("_scrollRect", &DailyQuestMenu::_scrollRect)
        .Field("_timerContainer", &DailyQuestMenu::_timerContainer)
        .Field("_timerText", &DailyQuestMenu::_timerText)
        .Field("_questItemUI", &DailyQuestMenu::_questItemUI)
        .Field("_questContainer", &DailyQuestMenu::_questContainer);
}

}  // namespace game
