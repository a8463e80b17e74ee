#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Template;
}
namespace engine::ui {
class ScrollRect;
}

namespace game {

class AchievementItemUI;

// The achievements tab: one row per achievement, claimable ones on top and completed ones at
// the bottom.
class AchievementsMenu : public engine::Component {
public:
    const std::vector<engine::Ref<AchievementItemUI>>& AchievementItemList() const { return _achievementItemList; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<AchievementsMenu>& t);

private:
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Template* _achievementItemUI = nullptr;
    engine::Ref<engine::GameObject> _achievementContainer;
    std::vector<engine::Ref<AchievementItemUI>> _achievementItemList;
};

}  // namespace game
