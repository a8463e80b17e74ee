/*
 * Shows the tutorial's reward on a fixed set of tiles and hands it over on collect. The items and
 * amounts are read from the TutorialManager each time the window opens, so the menu keeps no copy
 * of them. The enabled component registers itself in a static reference, which is separate from
 * whether its window is showing.
 */
#include "game/ui/ShopTutorialRewardMenu.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ScreenVisibility.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/progression/TutorialManager.h"
#include "game/ui/ShopTutorialRewardItemUI.h"
#include "game/world/Player.h"

namespace game {
namespace {

TutorialManager* Tutorial() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->TutorialManager() : nullptr;
}

}  // namespace

void ShopTutorialRewardMenu::OnEnable() { _current = engine::Ref<ShopTutorialRewardMenu>(this); }

void ShopTutorialRewardMenu::OnDisable() {
    // Cleared only if it still points here: when another menu was enabled before this one is
    // disabled, that menu stays registered.
    if (_current.Get() == this) _current.Reset();
}

void ShopTutorialRewardMenu::Show() {
    engine::GameObject* window = _window.Get();
    if (!window) return;
    // Filled before the window shows, so the tiles do not appear with old contents.
    FillTiles();
    engine::ui::ScreenVisibility::Set(*window, _disappearAnimation.Get(), true);
}

void ShopTutorialRewardMenu::FillTiles() const {
    const TutorialManager* tutorial = Tutorial();
    if (!tutorial) return;
    const auto& items = tutorial->RewardItems();
    const auto& quantities = tutorial->RewardQuantity();
    for (size_t i = 0; i < _rewardItemsUI.size(); ++i) {
        ShopTutorialRewardItemUI* tile = _rewardItemsUI[i].Get();
        if (!tile) continue;
        // With three items and five tiles, tiles 0 to 2 show and 3 and 4 are hidden. Items beyond
        // the last tile are not displayed. An item without a matching quantity shows 0.
        tile->Owner().SetActive(i < items.size());
        if (i < items.size()) tile->SetData(items[i], i < quantities.size() ? quantities[i] : 0);
    }
}

void ShopTutorialRewardMenu::CollectReward() {
    // Runs before the saves below, so that they write the state as it is after the reward was
    // collected.
    if (TutorialManager* tutorial = Tutorial()) tutorial->CollectReward();
    if (engine::GameObject* window = _window.Get()) engine::ui::ScreenVisibility::Set(*window, _disappearAnimation.Get(), false);
    if (Player* player = Player::Instance()) player->StopInteractionWithObject();
    const GameManager* hub = GameManager::Instance();
    if (LoadingManager* saves = hub ? hub->LoadingManager() : nullptr) {
        saves->SaveInventory();
        saves->SavePlayer();
    }
}

void ShopTutorialRewardMenu::Describe(engine::TypeBuilder<ShopTutorialRewardMenu>& t) {
    t.Field("_window", &ShopTutorialRewardMenu::_window)
        .Field("_rewardItemsUI", &ShopTutorialRewardMenu::_rewardItemsUI)
        .Field("_disappearAnimation", &ShopTutorialRewardMenu::_disappearAnimation)
        .Method("Show", &ShopTutorialRewardMenu::Show)
        .Method("CollectReward", &ShopTutorialRewardMenu::CollectReward);
}

}  // namespace game
