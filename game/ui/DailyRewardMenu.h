#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace game {

class DailyRewardItem;

// The daily-reward tab: a strip of fixed tiles, tile i showing calendar slot i, scrolled to the
// current day.
class DailyRewardMenu : public engine::Component {
public:
    // Rebinds the tiles when the menu is shown (after a new calendar or a new day).
    void UpdateIfActive();
    const std::vector<engine::Ref<DailyRewardItem>>& DailyRewardItems() const { return _dailyRewardItems; }

    void OnEnable() override;
    void Start() override;

    static void Describe(engine::TypeBuilder<DailyRewardMenu>& t);

private:
    void SetUp();
    engine::Routine RebuildLayoutNextFrame();

    engine::Ref<engine::GameObject> _horizontalLayoutGroupRect;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    std::vector<float> _scrollRectHorizontalPosition;
    std::vector<engine::Ref<DailyRewardItem>> _dailyRewardItems;
};

}  // namespace game
