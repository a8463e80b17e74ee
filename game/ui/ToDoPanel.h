#pragma once

#include "engine/object/Ref.h"
#include "game/ui/UIScreen.h"

#include <string>
#include <vector>

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

class AchievementsMenu;
class DailyQuestMenu;
class DailyRewardMenu;

// The to-do panel: the day's quests, the daily-reward calendar and the achievements on three
// tabs. It opens on the tab that most needs the player.
class ToDoPanel : public UIScreen {
public:
    // The tabs in their order.
    enum Tab { QUESTS = 0, DAILY_REWARDS = 1, ACHIEVEMENTS = 2 };

    game::DailyQuestMenu* DailyQuestMenu() const;
    game::DailyRewardMenu* DailyRewardMenu() const;
    game::AchievementsMenu* AchievementsMenu() const;

    // Shows the panel, or hides it and runs a full save.
    void SetPanelVisible(bool isVisible);
    void OnDailyQuestTab(bool isOn);
    void OnDailyRewardTab(bool isOn);
    void OnAchievementsTab(bool isOn);
    // The captions with the count of what each tab holds to claim.
    void UpdateTabText();
    void OnIAPButton();
    // The tab chosen when the panel opens (the rules of HandleActiveTab).
    static Tab ChooseTab(int completedQuests, int dailyRewards, int pendingAchievements);
    // "{0} ({1})" for a count above 0, the term alone otherwise.
    static std::string TabCaption(const std::string& translatedTerm, int count);

    void OnEnable() override;

    static void Describe(engine::TypeBuilder<ToDoPanel>& t);

private:
    void HandleActiveTab();
    void ShowMenu(Tab tab);

    engine::Ref<engine::ui::Text> _dailyQuestsTabText;
    engine::Ref<engine::ui::Text> _dailyRewardTabText;
    engine::Ref<engine::ui::Text> _achievementsTabText;
    engine::Ref<game::DailyQuestMenu> _dailyQuestMenu;
    engine::Ref<game::DailyRewardMenu> _dailyRewardMenu;
    engine::Ref<game::AchievementsMenu> _achievementsMenu;
    std::vector<engine::Ref<engine::ui::Toggle>> _tabs;
};

}  // namespace game
