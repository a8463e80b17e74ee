#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <vector>

namespace game {

class ShopTutorialRewardItemUI;

// The vendor's screen at the tutorial's reward step: the starter kit with its amounts and a
// collect button. Known through Current() while the shop scene holds it; its window is what
// shows and hides.
class ShopTutorialRewardMenu : public engine::Component {
public:
    static ShopTutorialRewardMenu* Current() { return _current.Get(); }

    // Opens the menu (the vendor at the reward step).
    void Show();
    // The collect button: the kit into the inventory, the tutorial on, both records saved.
    void CollectReward();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<ShopTutorialRewardMenu>& t);

private:
    static inline engine::Ref<ShopTutorialRewardMenu> _current;

    void FillTiles() const;

    engine::Ref<engine::GameObject> _window;
    std::vector<engine::Ref<ShopTutorialRewardItemUI>> _rewardItemsUI;
    engine::Ref<engine::GameObject> _disappearAnimation;
};

}  // namespace game
