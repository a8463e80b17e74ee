#include "app/Application.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/input/InputService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/ui/LocalizeText.h"
#include "game/progression/QuestProgression.h"
#include "engine/ui/UiService.h"
#include "platform/time/ScriptedClock.h"
#include "game/core/GameManager.h"
#include "game/progression/QuestManager.h"
#include "game/progression/TutorialManager.h"
#include "game/world/Player.h"
#include "game/world/items/Item.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/InventoryItemData.h"
#include "game/world/placement/PlacementController.h"
#include "game/world/items/ItemData.h"
#include "tests/support/WalkingScenario.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Vector3;
using testing_support::Flat;
using Json = nlohmann::json;

constexpr const char* ACCEPT = "press HUD/PrivacyPopup/AcceptButton";
// Written under the build folder, for a person to look at.
const std::string SHOTS = BW_BUILD_DIR "/progression_";

const Vector3 OUTSIDE_THE_GATE{-1, 0, -9};
const Vector3 IN_FRONT_OF_THE_SHOP{-18, 0, -14};
const Vector3 SHOP_ENTRANCE{-18, 0, -16.8f};
const Vector3 SHOP_EXIT{0, 0, -7.6f};
const Vector3 IN_THE_HOUSE{0, 0, 8};
const Vector3 BEFORE_THE_COUNTER{0, 0, 3};


// The whole first day of a new player on the shipped game: the tutorial from the privacy popup to
// the first meal, the day's quests and the calendar claimed, the next day's draw; restarts
// between. The player walks with the joystick axes and presses what is on screen.
class ProgressionScenario : public testing_support::WalkingScenario {
protected:
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60)); }
    game::GameManager& Hub() { return *game::GameManager::Instance(); }
    game::TutorialManager& Tutorial() { return *Hub().TutorialManager(); }
    game::QuestManager& Quests() { return *Hub().QuestManager(); }
    engine::InputState& Input() { return _app->Runtime().Service<engine::InputService>()->State(); }
    bool InWorld() { return Hub().WorldSceneManager() != nullptr; }
    bool InShop() { return Hub().ShopSceneManager() != nullptr; }
    int Step() { return Tutorial().CurrentTutorialStep(); }

    // A press on the control at a path, as the script's press step gives it.
    void Press(const std::string& path) {
        engine::GameObject* object = _app->Runtime().Scenes().FindObject(path);
        ASSERT_NE(object, nullptr) << path;
        std::string refusal;
        EXPECT_TRUE(_app->Runtime().Service<engine::ui::UiService>()->Click(*object, refusal)) << path << " " << refusal;
        Frames(1);
    }
    void Shot(const std::string& name) {
        const std::string failure = _app->Runtime().Service<engine::RenderService>()->Screenshot(SHOTS + name + ".png");
        EXPECT_TRUE(failure.empty()) << failure;
    }
    // A touch down and up where the object's middle shows on screen, as the tap step gives it.
    void TapOn(const engine::GameObject& object, float height) {
        const Vector3 middle = object.GetTransform().Position() + Vector3{0, height, 0};
        const Vector3 onScreen = ThePlayer().Camera()->WorldToScreenPoint(middle);
        const engine::Vector2 point{onScreen.x, onScreen.y};
        Input().TouchDown(engine::InputState::MOUSE_POINTER, point);
        Input().TouchUp(engine::InputState::MOUSE_POINTER, point);
        Frames(1);
    }
    // The view turned right and tilted down for some frames, as a drag on the screen turns it.
    void Look(float right, float down, int frames) {
        Input().SetAxis("Mouse X", right);
        Input().SetAxis("Mouse Y", -down);
        Frames(frames);
        Input().SetAxis("Mouse X", 0);
        Input().SetAxis("Mouse Y", 0);
        Frames(1);
    }
    // The first carried item of a definition, on the hot bar or in the backpack.
    game::Item* Carried(const std::string& name) {
        const game::ItemData* data =
            _app->Runtime().Service<engine::AssetDatabase>()->Load<game::ItemData>("defs/items/" + name + ".json").ValueOr(nullptr);
        const game::InventoryController& inventory = *Hub().InventoryController();
        for (const auto* stacks : {&inventory.HotBarItems(), &inventory.BackpackItems()}) {
            for (const game::InventoryItemData& stack : *stacks) {
                if (stack.ItemData == data) return stack.FirstItem();
            }
        }
        return nullptr;
    }
    void MoveClock(const std::string& to) { _app->ScriptClock()->Set(*platform::DateTime::Parse(to)); }
    int Coins() { return ThePlayer().PrimaryCurrency(); }
    const std::string& Mission() {
        static const std::string NONE;
        const engine::GameObject* text = _app->Runtime().Scenes().FindObject("TutorialPanel/TutorialPopup/Mission");
        return text ? text->GetComponent<engine::ui::LocalizeText>()->Term() : NONE;
    }
    Json Save() const { return Json::parse(platform::test::ReadText(_folder / "data" / "save.json")); }
};

TEST_F(ProgressionScenario, AFirstDayFromThePrivacyPopupToTheNextDaysQuestsInScreenshots) {
    Run({"clock 2026-12-27T10:00:00", "frames 5", ACCEPT, "seconds 2"});
    ASSERT_TRUE(InWorld());
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Mission(), "Mission_VisitShop");
    Shot("tutorial_0_visit_shop");

    // Out of the gate and along the street into the pet shop.
    ASSERT_TRUE(WalkTo(OUTSIDE_THE_GATE, 0.5f));
    ASSERT_TRUE(WalkTo(IN_FRONT_OF_THE_SHOP, 0.5f));
    ASSERT_TRUE(WalkTowards(SHOP_ENTRANCE, [this] { return InShop(); }));
    Seconds(2.5f);
    ASSERT_TRUE(InShop());
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(Mission(), "Mission_VendorReward");
    Shot("tutorial_1_vendor_reward");

    // Up to the counter; a tap on the vendor opens the tutorial reward, collected with its button.
    ASSERT_TRUE(WalkTo(BEFORE_THE_COUNTER, 0.5f));
    const engine::GameObject* vendor = _app->Runtime().Scenes().FindObject("Vendor");
    ASSERT_NE(vendor, nullptr);
    const engine::GameObject* rewardMenu = _app->Runtime().Scenes().FindObject("ShopTutorialReward/Window");
    ASSERT_NE(rewardMenu, nullptr);
    for (int frame = 0; frame < 120 && !rewardMenu->ActiveInHierarchy(); frame += 10) {
        TapOn(*vendor, 1.0f);
        Frames(9);
    }
    ASSERT_TRUE(rewardMenu->ActiveInHierarchy()) << "a tap on the vendor opens the reward";
    Seconds(0.5f);
    Shot("tutorial_reward_menu");
    Press("ShopTutorialReward/Window/CollectButton");
    EXPECT_EQ(Step(), 2);
    Seconds(1.5f);
    EXPECT_EQ(Mission(), "Mission_BackHome");
    Shot("tutorial_2_back_home");

    // Restart in the shop: the kit and the step were saved with the collect.
    Run({"clock 2026-12-27T10:20:00", "frames 5", "seconds 3"});
    ASSERT_TRUE(InWorld());
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(Mission(), "Mission_BackHome");

    ASSERT_TRUE(WalkTo(OUTSIDE_THE_GATE, 0.5f));
    ASSERT_TRUE(WalkTowards(IN_THE_HOUSE, [this] { return Step() == 3; }));
    Seconds(1.5f);
    EXPECT_EQ(Mission(), "Mission_SpawnPet");
    const engine::GameObject* petCollectionHint = _app->Runtime().Scenes().FindObject("HUD/GameplayPanel/PetCollectionHint");
    ASSERT_NE(petCollectionHint, nullptr);
    EXPECT_TRUE(petCollectionHint->ActiveInHierarchy()) << "the hint points at the pet-collection button";
    Shot("tutorial_3_spawn_pet");

    // The player closes the game at home and comes back for the first pet, placed as the
    // pet-collection room adopts it and then tells the tutorial.
    Hub().SaveBeforeQuit();
    Run({"clock 2026-12-27T11:00:00", "frames 5", "seconds 3", "adopt 0 templates/pets/dog_labrador.json Rex"});
    EXPECT_EQ(Step(), 3) << "the saved step came back";
    Tutorial().OnPetSpawned();
    Seconds(1.5f);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(Mission(), "Mission_PlaceBowl");
    EXPECT_FALSE(_app->Runtime().Scenes().FindObject("HUD/GameplayPanel/PetCollectionHint")->ActiveInHierarchy())
        << "the restarted game's hint is gone after the step";
    Shot("tutorial_4_place_bowl");

    // The kit's bowl from the hot bar, set down on the floor with the view tilted down to it.
    game::Item* bowl = Carried("dog_food_bowl");
    ASSERT_NE(bowl, nullptr) << "the vendor's kit holds a bowl";
    ASSERT_TRUE(WalkTo(IN_THE_HOUSE, 0.5f));
    Look(0, 1, 20);
    ThePlayer().SetHandItem(bowl);  // what choosing its hot-bar slot does
    game::PlacementController& placement = *ThePlayer().PlacementController();
    ASSERT_TRUE(placement.IsPlacementProcess());
    for (int turn = 0; turn < 12 && !placement.CanPlace(); ++turn) {
        Seconds(1);
        if (!placement.CanPlace()) Look(1, 0, 15);
    }
    ASSERT_TRUE(placement.CanPlace());
    Input().TapButton(game::Player::INTERACT_BUTTON);
    Seconds(1.5f);
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(Mission(), "Mission_FeedPet");
    Shot("tutorial_5_feed_pet");

    // A bag of the kit in the hand and a tap on the bowl pour it in, which ends the tutorial.
    game::Item* bag = Carried("dog_food_bag");
    ASSERT_NE(bag, nullptr) << "the vendor's kit holds food";
    ThePlayer().SetHandItem(bag);
    Frames(2);
    TapOn(bowl->Owner(), 0.06f);
    Seconds(0.5f);
    EXPECT_TRUE(Tutorial().IsCompleted());
    Shot("tutorial_completed");
    Press("TutorialPanel/CompletedPopup/CloseButton");

    // The day's quests: the tutorial's own is claimable; the calendar's first day too.
    Press("HUD/GameplayPanel/ToDoButton");
    Seconds(0.5f);
    Shot("todo_quests");
    const int before = Coins();
    Press("ToDoPanel/Window/DailyQuestMenu/Scroll/QuestContainer/QuestItem/ClaimButton");
    Seconds(0.6f);
    EXPECT_EQ(Coins(), before + 100);
    Press("ToDoPanel/Window/DailyRewardsTab");
    Seconds(0.3f);
    Shot("todo_daily_rewards");
    const int calendarDay = Quests().DailyRewards()[0].Amount;
    Press("ToDoPanel/Window/DailyRewardMenu/Scroll/Strip/Day1/ClaimButton");
    Seconds(0.6f);
    EXPECT_EQ(Coins(), before + 100 + calendarDay) << "paid once the video reported its reward";
    Shot("todo_daily_reward_claimed");
    Press("ToDoPanel/Window/AchievementsTab");
    Seconds(0.3f);
    Shot("todo_achievements");
    Press("ToDoPanel/Window/CloseButton");
    Seconds(0.5f);
    const int paid = Coins();

    // A restart loses nothing and pays nothing twice.
    Run({"clock 2026-12-27T18:00:00", "frames 5", "seconds 3"});
    EXPECT_TRUE(Tutorial().IsCompleted());
    EXPECT_EQ(Coins(), paid);
    EXPECT_TRUE(Quests().IsDailyRewardClaimed());
    EXPECT_EQ(Quests().DailyQuests().size(), 2u) << "the claimed quest stays gone";
    EXPECT_EQ(Quests().DailyRewardNotificationAmount(), 0);

    // The next morning: a new draw from the pool and the calendar's second day.
    MoveClock("2026-12-28T09:00:00");
    Frames(2);
    ASSERT_EQ(Quests().DailyQuests().size(), 3u);
    EXPECT_NE(Quests().DailyQuests()[0].QuestType, game::QuestType::COMPLETE_TUTORIAL) << "drawn from the pool now";
    EXPECT_EQ(Quests().CurrentDailyRewardDay(), 1);
    EXPECT_EQ(Quests().DailyRewardNotificationAmount(), 1);
    const std::vector<game::QuestProgression> drawn = Quests().DailyQuests();
    Hub().SaveBeforeQuit();

    Run({"clock 2026-12-28T09:05:00", "frames 5", "seconds 3"});
    EXPECT_EQ(Quests().DailyQuests(), drawn) << "the day's quests stay the day's";
    EXPECT_EQ(Quests().CurrentDailyRewardDay(), 1);
    EXPECT_EQ(Coins(), paid);
}

}  // namespace
