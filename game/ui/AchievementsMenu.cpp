/*
 * Fills the achievements tab when it is enabled and empties it when it is disabled. OnEnable makes
 * one row per achievement of the quest manager, hands each row its data and this menu, and then
 * lets the rows sort themselves. The row list links the two callbacks: OnDisable destroys exactly
 * the rows recorded there.
 */
#include "game/ui/AchievementsMenu.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameManager.h"
#include "game/progression/QuestManager.h"
#include "game/ui/AchievementItemUI.h"

namespace game {

void AchievementsMenu::OnEnable() {
    const GameManager* hub = GameManager::Instance();
    const QuestManager* quests = hub ? hub->QuestManager() : nullptr;
    engine::GameObject* container = _achievementContainer.Get();
    if (!quests || !container || !_achievementItemUI) return;
    for (AchievementData* achievement : quests->AchievementCollection()) {
        if (!achievement) continue;
        engine::GameObject* made = engine::Instantiate(*_achievementItemUI, &container->GetTransform());
        AchievementItemUI* row = made ? made->GetComponent<AchievementItemUI>() : nullptr;
        if (!row) continue;
        row->SetData(achievement, this);
        _achievementItemList.emplace_back(row);
    }
    // Sorting waits until the rows are all made, because a completed row sent to the bottom too
    // early could end up above rows created after it.
    for (const engine::Ref<AchievementItemUI>& row : _achievementItemList) {
        if (AchievementItemUI* item = row.Get()) item->UpdateSiblingIndex();
    }
    if (engine::ui::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void AchievementsMenu::OnDisable() {
    for (const engine::Ref<AchievementItemUI>& row : _achievementItemList) {
        if (AchievementItemUI* item = row.Get()) engine::Runtime::Get().Destroy(item->Owner());
    }
    // Emptied so that the next OnEnable, which appends, does not start with references to
    // destroyed rows.
    _achievementItemList.clear();
}

void AchievementsMenu::Describe(engine::TypeBuilder<AchievementsMenu>& t) {
    t.Field("_scrollRect", &AchievementsMenu::_scrollRect)
        .Field("_achievementItemUI", &AchievementsMenu::_achievementItemUI)
        .Field("_achievementContainer", &AchievementsMenu::_achievementContainer);
}

}  // namespace game
