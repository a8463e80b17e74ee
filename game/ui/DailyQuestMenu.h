#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Template;
}
namespace engine::ui {
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace game {

class QuestItemUI;

// The quests tab: one row per quest of the day, completed ones on top; a countdown to the next
// draw once every quest is claimed. Rows know their quest by its position in the day's list.
class DailyQuestMenu : public engine::Component {
public:
    // Rebuilds the rows when the menu is shown (after a new draw).
    void UpdateIfActive();
    // Takes a claimed row away; the countdown shows once no quest is left.
    void RemoveDailyQuestItem(QuestItemUI* questItemUI);
    // Quest `index` left the day's list: the rows behind it move up one place.
    void OnQuestRemoved(int index);
    const std::vector<engine::Ref<QuestItemUI>>& CurrentDailyQuestItems() const { return _currentDailyQuestItems; }
    bool IsTimerShown() const { return _updateTimer; }

    // "hh:mm:ss" of a span of seconds (negative reads as 0).
    static std::string FormatSpan(std::int64_t seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<DailyQuestMenu>& t);

private:
    void Build();
    void DestroyRows();
    void ShowTimer(bool isShown);

    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::GameObject> _timerContainer;
    engine::Ref<engine::ui::Text> _timerText;
    engine::Template* _questItemUI = nullptr;
    engine::Ref<engine::GameObject> _questContainer;
    std::vector<engine::Ref<QuestItemUI>> _currentDailyQuestItems;
    bool _updateTimer = false;
};

}  // namespace game
