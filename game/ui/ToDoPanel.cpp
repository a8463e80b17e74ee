/*
 * Keeps three tabs and the menus behind them in step with the counts held by the quest manager. On
 * enable, the counts choose the opening tab by a fixed priority, and the same counts are then
 * written into the tab captions. A player's tap arrives through the toggle callbacks and goes
 * straight to ShowMenu, which is the one place that switches menus. Missing managers, texts,
 * toggles and menus are tolerated: counts fall back to 0 and absent widgets are skipped.
 */
#include "game/ui/ToDoPanel.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/progression/QuestManager.h"
#include "game/ui/AchievementsMenu.h"
#include "game/ui/DailyQuestMenu.h"
#include "game/ui/DailyRewardMenu.h"
#include "game/ui/UIController.h"
#include "platform/Platform.h"

namespace game {
namespace {

// Null when there is no GameManager or it has no quest manager, so callers test the result before
// reading a count.
const QuestManager* Quests() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->QuestManager() : nullptr;
}

std::string Translate(const std::string& term) { return engine::Runtime::Get().Platform().Terms().Translate(term); }

// The term is translated before the count is added, so the number is never part of the lookup key.
void SetCaption(const engine::Ref<engine::ui::Text>& text, const std::string& term, int count) {
    if (engine::ui::Text* caption = text.Get()) caption->SetText(ToDoPanel::TabCaption(Translate(term), count));
}

}  // namespace

// The return types carry game:: because inside the class each method hides the menu class of the
// same name.
game::DailyQuestMenu* ToDoPanel::DailyQuestMenu() const { return _dailyQuestMenu.Get(); }
game::DailyRewardMenu* ToDoPanel::DailyRewardMenu() const { return _dailyRewardMenu.Get(); }
game::AchievementsMenu* ToDoPanel::AchievementsMenu() const { return _achievementsMenu.Get(); }

void ToDoPanel::SetPanelVisible(bool isVisible) {
    SetScreenVisible(isVisible);
    if (isVisible) return;
    const GameManager* hub = GameManager::Instance();
    // The flag passed to the save is true only while a world scene manager exists.
    if (LoadingManager* saves = hub ? hub->LoadingManager() : nullptr) saves->SaveAllData(hub->WorldSceneManager() != nullptr);
}

// Both steps read the counts afresh, so changes made while the panel was hidden show when it is
// enabled again.
void ToDoPanel::OnEnable() {
    HandleActiveTab();
    UpdateTabText();
}

// Order decides, not size: (0, 2, 5) gives DAILY_REWARDS although more achievements wait, and (0,
// 0, 0) falls back to QUESTS.
ToDoPanel::Tab ToDoPanel::ChooseTab(int completedQuests, int dailyRewards, int pendingAchievements) {
    if (completedQuests > 0) return QUESTS;
    if (dailyRewards > 0) return DAILY_REWARDS;
    if (pendingAchievements > 0) return ACHIEVEMENTS;
    return QUESTS;
}

// "Quests" with 3 becomes "Quests (3)"; with 0 or less it stays "Quests".
std::string ToDoPanel::TabCaption(const std::string& translatedTerm, int count) {
    return count > 0 ? translatedTerm + " (" + std::to_string(count) + ")" : translatedTerm;
}

// Toggles are set without notice so that the tab callbacks do not run; the menu is switched once,
// by the direct ShowMenu call at the end.
void ToDoPanel::HandleActiveTab() {
    for (const engine::Ref<engine::ui::Toggle>& tab : _tabs) {
        if (engine::ui::Toggle* toggle = tab.Get()) toggle->SetIsOnWithoutNotify(false);
    }
    const QuestManager* quests = Quests();
    const Tab chosen = quests ? ChooseTab(quests->DailyQuestNotificationAmount(), quests->DailyRewardNotificationAmount(),
                                          quests->PendingAchievementsAmount())
                              : QUESTS;
    // _tabs must be filled in the order of the Tab enum. With a shorter list no toggle lights up,
    // but the chosen menu still opens.
    if (static_cast<size_t>(chosen) < _tabs.size()) {
        if (engine::ui::Toggle* toggle = _tabs[static_cast<size_t>(chosen)].Get()) toggle->SetIsOnWithoutNotify(true);
    }
    ShowMenu(chosen);
}

void ToDoPanel::ShowMenu(Tab tab) {
    // Indexed by the Tab value below, so this order must match the enum; a new tab needs an entry
    // here too.
    engine::Component* menus[] = {_dailyQuestMenu.Get(), _dailyRewardMenu.Get(), _achievementsMenu.Get()};
    // All menus go off before one comes on, so two are never left active together.
    for (engine::Component* menu : menus) {
        if (menu) menu->Owner().SetActive(false);
    }
    if (engine::Component* shown = menus[tab]) shown->Owner().SetActive(true);
}

// A toggle also reports being switched off. That call is ignored here and in the two handlers
// below, since the tab being switched on does the whole change.
void ToDoPanel::OnDailyQuestTab(bool isOn) {
    if (isOn) ShowMenu(QUESTS);
}

void ToDoPanel::OnDailyRewardTab(bool isOn) {
    if (isOn) ShowMenu(DAILY_REWARDS);
}

void ToDoPanel::OnAchievementsTab(bool isOn) {
    if (isOn) ShowMenu(ACHIEVEMENTS);
}

void ToDoPanel::UpdateTabText() {
    const QuestManager* quests = Quests();
    SetCaption(_dailyQuestsTabText, "Quests", quests ? quests->DailyQuestNotificationAmount() : 0);
    SetCaption(_dailyRewardTabText, "Daily Rewards", quests ? quests->DailyRewardNotificationAmount() : 0);
    SetCaption(_achievementsTabText, "Achievements", quests ? quests->PendingAchievementsAmount() : 0);
}

void ToDoPanel::OnIAPButton() {
    // Opens the store with its show-currency argument off.
    if (UIController* ui = UIController::Instance()) ui->ShowIAPMenu(true, false);
}

// The disappear animation is not listed here because UIScreen, named as the base, describes it.
void ToDoPanel::Describe(engine::TypeBuilder<ToDoPanel>& t) {
    t.Base<UIScreen>()
        .Field("_dailyQuestsTabText", &ToDoPanel::_dailyQuestsTabText)
        .Field("_dailyRewardTabText", &ToDoPanel::_dailyRewardTabText)
        .Field("_achievementsTabText", &ToDoPanel::_achievementsTabText)
        .Field("_dailyQuestMenu", &ToDoPanel::_dailyQuestMenu)
        .Field("_dailyRewardMenu", &ToDoPanel::_dailyRewardMenu)
        .Field("_achievementsMenu", &ToDoPanel::_achievementsMenu)
        .Field("_tabs", &ToDoPanel::_tabs)
        .Method("SetPanelVisible", &ToDoPanel::SetPanelVisible)
        .Method("OnDailyQuestTab", &ToDoPanel::OnDailyQuestTab)
        .Method("OnDailyRewardTab", &ToDoPanel::OnDailyRewardTab)
        .Method("OnAchievementsTab", &ToDoPanel::OnAchievementsTab)
        .Method("UpdateTabText", &ToDoPanel::UpdateTabText)
        .Method("OnIAPButton", &ToDoPanel::OnIAPButton);
}

}  // namespace game
