#include "app/Application.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/input/InputService.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "game/world/Player.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerNavigation.h"
#include "game/world/doors/LeashItem.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/Poop.h"
#include "game/world/items/feeding/FoodBowl.h"
#include "game/world/items/leash/Leash.h"
#include "game/world/items/poop/TrashCan.h"
#include "game/world/items/toys/DogStick.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using engine::Vector3;

constexpr const char* ACCEPT = "press HUD/PrivacyPopup/AcceptButton";
// Written under the build folder, for a person to look at.
constexpr const char* SHOTS = BW_BUILD_DIR "/items/";
const Vector3 IN_THE_GARDEN{0, 0, 2};

// The shipped game, headless and seeded: a new player with a dog, given a bowl, a food bag, a
// stick and a leash (as the developer panel gives items), plays with them; each run after the
// first is a restart.
class ItemFamiliesScenario : public testing_support::ShippedGameScenario {
protected:
    game::GameManager& Hub() { return *game::GameManager::Instance(); }
    game::Player& ThePlayer() { return *game::Player::Instance(); }
    game::InventoryController& Inventory() { return *Hub().InventoryController(); }
    engine::InputState& Input() { return _app->Runtime().Service<engine::InputService>()->State(); }
    game::Pet& Dog() { return *Hub().PetController()->Pets().at(0); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60)); }

    const game::ItemData& Def(const std::string& name) {
        return *_app->Runtime().Service<engine::AssetDatabase>()->Load<game::ItemData>("defs/items/" + name + ".json")
                    .ValueOr(nullptr);
    }
    template <class T = game::Item>
    T& Give(const std::string& name) {
        engine::GameObject* object = engine::Instantiate(*Def(name).ItemPrefab(), {}, engine::Quaternion::Identity());
        auto& item = *object->GetComponent<T>();
        item.AddToInventory();
        return item;
    }
    // A tap on the target, as the tap ray delivers it, then the cooldown.
    void Tap(game::IInteractable& target) {
        ThePlayer().InteractWithObject(target);
        Frames(20);
    }
    // Puts the player there facing along yaw, as an arrival does.
    void StandAt(Vector3 position, float yaw) {
        ThePlayer().EnableCharacterController(false);
        ThePlayer().GetTransform().SetPositionAndRotation(position, engine::Quaternion::Euler(0, yaw, 0));
        ThePlayer().EnableCharacterController(true);
        Frames(2);
    }
    void Turn(float right, int frames) {
        Input().SetAxis("Mouse X", right);
        Frames(frames);
        Input().SetAxis("Mouse X", 0);
        Frames(1);
    }
    void Look(float down, int frames) {
        Input().SetAxis("Mouse Y", -down);
        Frames(frames);
        Input().SetAxis("Mouse Y", 0);
        Frames(1);
    }
    void Screenshot(const std::string& name) {
        const std::string path = std::string(SHOTS) + name;
        EXPECT_EQ(_app->Runtime().Service<engine::RenderService>()->Screenshot(path), "") << path;
    }
    std::vector<game::Item*> LyingPoops() {
        return Hub().ItemController()->GetPoops(
            {&Def("small_poop"), &Def("medium_poop"), &Def("large_poop"), &Def("large_gold_poop")});
    }
    Vector3 InFront(float distance) {
        const engine::Transform& player = ThePlayer().GetTransform();
        Vector3 ahead = player.Forward();
        ahead.y = 0;
        return player.Position() + ahead.Normalized() * distance;
    }
};

TEST_F(ItemFamiliesScenario, BowlPoopStickAndLeashOnTheShippedGameSurviveARestartInScreenshots) {
    std::filesystem::create_directories(SHOTS);
    Run({"frames 5", ACCEPT, "seconds 2", "adopt 0 templates/pets/dog_labrador.json Rex 1", "complete-tutorial",
         "frames 2"});
    ASSERT_NE(Hub().WorldSceneManager(), nullptr);
    // The skipped tutorial leaves its arrow to the shop up, which no played tutorial does at home.
    ThePlayer().PlayerNavigation()->HideNavigation();
    game::Pet& dog = Dog();
    StandAt(IN_THE_GARDEN, 180);

    // A bowl set down in front of the player, filled from a bag of 7: five portions fit.
    auto& bowl = Give<game::FoodBowl>("dog_food_bowl");
    game::Item& bag = Give("dog_food_bag");
    bag.SetCurrentAmount(7);
    Inventory().RemoveItem(bowl);
    bowl.GetTransform().SetParent(Hub().FurnitureContainer());
    bowl.GetTransform().SetPositionAndRotation(InFront(2.4f), engine::Quaternion::Identity());
    bowl.Owner().SetActive(true);
    bowl.PlaceDown();
    ThePlayer().SetHandItem(&bag);
    Tap(bowl);
    EXPECT_EQ(bowl.CurrentAmount(), 5);
    EXPECT_EQ(bag.CurrentAmount(), 2);

    // A hungry dog at the bowl (its tree's eating task does this) eats two portions.
    dog.SetFood(20);
    dog.GetTransform().SetPosition(InFront(2.4f) + Vector3{0.6f, 0, 0.3f});
    bowl.Use(dog);
    EXPECT_FLOAT_EQ(dog.Food(), 100.0f);
    EXPECT_EQ(bowl.CurrentAmount(), 3);
    bowl.CancelUse(dog);
    ThePlayer().SetHandItem(nullptr);
    Look(1, 10);
    Screenshot("bowl.png");
    Look(-1, 10);

    // The dog poops (its tree decides when); the poop is tapped up and, in the hand, sends the
    // arrow to the nearest trash can, where it pays.
    dog.Poop();
    const std::vector<game::Item*> lying = LyingPoops();
    ASSERT_EQ(lying.size(), 1u);
    auto& poop = *dynamic_cast<game::Poop*>(lying[0]);
    StandAt(poop.GetTransform().Position() + Vector3{0, 0, 1.5f}, 180);
    Tap(poop);
    EXPECT_TRUE(LyingPoops().empty());
    ThePlayer().SetHandItem(&poop);  // what choosing its hot-bar slot does
    game::PlayerNavigation& arrow = *ThePlayer().PlayerNavigation();
    EXPECT_TRUE(arrow.IsShowNearestTrashCan());
    const game::NavigationPlace& nearest = arrow.TargetNavigationPlace();
    ASSERT_NE(nearest.Place.Get(), nullptr);
    auto* can = nearest.Place->GetComponent<game::TrashCan>();
    ASSERT_NE(can, nullptr) << "the world's trash cans take poop";
    StandAt(can->GetTransform().Position() + Vector3{0, 0, 1.5f}, 180);  // the arrival empties the hand
    ThePlayer().SetHandItem(&poop);
    const int coins = ThePlayer().PrimaryCurrency();
    const int reward = poop.Reward();
    ASSERT_GT(reward, 0);
    Tap(*can);
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), coins + reward);
    EXPECT_EQ(ThePlayer().SavCoinsEarnedPoops(), reward);
    EXPECT_EQ(ThePlayer().HandItem(), nullptr);
    EXPECT_FALSE(arrow.IsShowNearestTrashCan());

    // A stick thrown from the garden lands among the pet items; the dog takes it up (its tree
    // runs the fetch) and a tap on the dog gives it back.
    StandAt(IN_THE_GARDEN, 180);
    auto& stick = Give<game::DogStick>("stick");
    ThePlayer().SetHandItem(&stick);
    ThePlayer().Throw(0.3f);
    Seconds(3);
    EXPECT_EQ(Hub().ItemController()->GetPetItems(*stick.ItemData()).size(), 1u);
    EXPECT_GT(Vector3::Distance(stick.GetTransform().Position(), IN_THE_GARDEN), 2.0f) << "it flew";
    dog.GetTransform().SetPosition(InFront(2.5f));
    stick.Use(dog);
    EXPECT_EQ(dog.ItemInMouth(), &stick);
    Frames(1);
    Look(1, 6);
    Screenshot("fetch.png");
    Look(-1, 6);
    Tap(dog);
    EXPECT_EQ(ThePlayer().HandItem(), &stick);
    EXPECT_EQ(dog.ItemInMouth(), nullptr);
    ThePlayer().SetHandItem(nullptr);

    // On the leash, and walked across the property at the leash speed.
    auto& leash = Give<game::LeashItem>("leash");
    ThePlayer().SetHandItem(&leash);
    dog.GetTransform().SetPosition(InFront(1.5f));
    Frames(2);
    Tap(dog);
    ASSERT_TRUE(dog.IsLeashed());
    ASSERT_EQ(leash.CurrentLeashes().size(), 1u);
    EXPECT_TRUE(ThePlayer().IsInsideProperty());
    const Vector3 from = ThePlayer().GetTransform().Position();
    Input().SetAxis(engine::InputState::VERTICAL, 1);
    Seconds(2);
    Input().SetAxis(engine::InputState::VERTICAL, 0);
    Frames(2);
    const float walked = Vector3::Distance(from, ThePlayer().GetTransform().Position());
    EXPECT_GT(walked, 2.0f);
    EXPECT_LT(walked, 2.0f * ThePlayer().PlayerController()->MaximalSpeed() + 0.5f) << "no faster than the leash lets";
    const std::vector<Vector3>& rope = leash.CurrentLeashes()[0]->LeashSections();
    ASSERT_EQ(rope.size(), 11u);
    EXPECT_LT(Vector3::Distance(rope.back(), dog.LeashPoint()->Position()), 1e-3f) << "the rope reaches the dog";
    Turn(1, 30);  // back towards the dog, the rope in view
    Look(1, 8);
    Screenshot("leash.png");
    Look(-1, 8);

    // A restart keeps the coins, the carried items and the bowl's portions.
    const int coinsBefore = ThePlayer().PrimaryCurrency();
    Hub().SaveBeforeQuit();
    Run({"seconds 2"});
    ASSERT_NE(Hub().WorldSceneManager(), nullptr);
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), coinsBefore);
    EXPECT_EQ(ThePlayer().SavCoinsEarnedPoops(), reward);
    for (const char* kind : {"dog_food_bag", "stick", "leash"}) EXPECT_TRUE(Inventory().HasItem(Def(kind))) << kind;
    const std::vector<game::Item*> bowls = Hub().ItemController()->GetPetFurniture(Def("dog_food_bowl"));
    ASSERT_EQ(bowls.size(), 1u);
    EXPECT_EQ(bowls[0]->CurrentAmount(), 3);
    const engine::Transform* level = bowls[0]->GetTransform().Find("Food3");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->Owner().ActiveSelf()) << "the saved portions show";
}

// Every family's model in a row on the lawn, for a person to look at.
TEST_F(ItemFamiliesScenario, EveryFamilysModelInAScreenshot) {
    std::filesystem::create_directories(SHOTS);
    Run({"frames 5", ACCEPT, "seconds 2"});
    StandAt(IN_THE_GARDEN, 180);
    const char* row[] = {"dog_food_bowl", "dog_food_bag", "litter_bag", "stick", "tennis_ball", "yarn_ball", "chew_bone",
                         "dog_treat", "laser_pointer", "leash", "small_poop", "large_gold_poop"};
    const engine::Transform& player = ThePlayer().GetTransform();
    float across = -1.9f;
    for (const char* name : row) {
        game::Item& item = Give(name);
        Inventory().RemoveItem(item);
        item.GetTransform().SetParent(Hub().ItemsContainer());
        item.GetTransform().SetPositionAndRotation(InFront(2.3f) + player.Right() * across + Vector3{0, 0.02f, 0},
                                                   engine::Quaternion::Euler(0, 30, 0));
        item.Owner().SetActive(true);
        if (auto* bowl = dynamic_cast<game::FoodBowl*>(&item)) {
            bowl->SetCurrentAmount(4);
            bowl->UpdateAmount();
        }
        across += 0.35f;
    }
    const char* furniture[] = {"dog_bed", "cat_climber", "cat_litter_box", "trash_can"};
    across = -2.4f;
    for (const char* name : furniture) {
        game::Item& item = Give(name);
        Inventory().RemoveItem(item);
        item.GetTransform().SetParent(Hub().FurnitureContainer());
        item.GetTransform().SetPositionAndRotation(InFront(3.6f) + player.Right() * across, player.Rotation());
        item.Owner().SetActive(true);
        across += 1.6f;
    }
    Frames(2);
    Look(1, 12);
    Screenshot("models.png");
    EXPECT_TRUE(std::filesystem::exists(std::string(SHOTS) + "models.png"));
}

using ItemFamiliesContent = testing_support::CopiedContentScenario;

TEST_F(ItemFamiliesContent, BowlWithMorePortionsThanFillLevelsRefusesTheStart) {
    const std::filesystem::path bowl = ContentFile("templates/items/dog_food_bowl.json");
    std::string text = platform::test::ReadText(bowl);
    const std::string from = "\"_petType\": 2";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), from + ", \"_maxAmount\": 6");
    platform::test::WriteText(bowl, text);
    EXPECT_EQ(Start(), 1);
    EXPECT_TRUE(_log.Contains("FoodBowl._foodObjects\": a bowl needs a fill level for every portion"));
}

}  // namespace
