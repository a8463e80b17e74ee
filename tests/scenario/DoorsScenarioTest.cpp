#include "app/Application.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/input/InputService.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/world/Player.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"
#include "game/world/placement/PlacementController.h"
#include "tests/support/WalkingScenario.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vector3;
using testing_support::Flat;

// Where the shipped scenes put the doors and their arrival points.
const Vector3 SHOP_ENTRANCE{-18, 0, -16.8f};
const Vector3 WORLD_ARRIVAL{-18, 0, -15};  // in front of the shop, where its exit puts the player
const Vector3 SHOP_EXIT{0, 0, -7.6f};
const Vector3 SHOP_ARRIVAL{0, 0, -6.6f};
const Vector3 SHELTER_DOOR{14, 0, -16.8f};
const Vector3 IN_THE_HOUSE{0, 0, 8};


// The shipped game, headless; each run after the first is a restart. The player walks with the
// joystick axes, steered towards a point every frame.
class DoorsScenario : public testing_support::WalkingScenario {
protected:
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60)); }

    game::GameManager& Hub() { return *game::GameManager::Instance(); }
    engine::InputState& Input() { return _app->Runtime().Service<engine::InputService>()->State(); }
    bool InWorld() { return Hub().WorldSceneManager() != nullptr; }
    bool InShop() { return Hub().ShopSceneManager() != nullptr; }
    bool InShelter() { return _app->Runtime().Scenes().FindObject("Environment/Kennels") != nullptr; }

    // Turns the view with the look axes for a number of frames.
    void Look(float x, float y, int frames) {
        Input().SetAxis("Mouse X", x);
        Input().SetAxis("Mouse Y", y);
        Frames(frames);
        Input().SetAxis("Mouse X", 0);
        Input().SetAxis("Mouse Y", 0);
        Frames(1);
    }

    // A dog bed bought into the inventory.
    game::Item& BuyDogBed() {
        auto* itemData =
            _app->Runtime().Service<engine::AssetDatabase>()->Load<game::ItemData>("defs/items/dog_bed.json").ValueOr(nullptr);
        engine::GameObject* object = engine::Instantiate(*itemData->ItemPrefab(), {}, engine::Quaternion::Identity());
        auto& bed = *object->GetComponent<game::Item>();
        bed.AddToInventory();
        return bed;
    }
    std::vector<game::ItemDataSave> PlacedDogBeds() {
        std::vector<game::ItemDataSave> beds;
        for (const game::ItemDataSave& record : Hub().ItemController()->SavPetFurniture()) {
            if (record.ItemGuid == "130adbee-d790-4dc9-9ab8-9a45878bba48") beds.push_back(record);
        }
        return beds;
    }

};

TEST_F(DoorsScenario, WalkThroughTheShopAndTheShelterThenPlaceABedThatSurvivesARestart) {
    Run({"frames 5", "press HUD/PrivacyPopup/AcceptButton", "seconds 2"});
    ASSERT_TRUE(InWorld());

    // Into the shop through its entrance; the player arrives 1 from the exit and stays.
    PlaceAt(WORLD_ARRIVAL);
    ASSERT_TRUE(WalkTowards(SHOP_ENTRANCE, [this] { return InShop(); }));
    Seconds(1.5f);
    // One frame of walking may follow the arrival before the joystick is let go.
    EXPECT_LT(Flat(PlayerPosition(), SHOP_ARRIVAL), 0.1f);
    Seconds(1);
    ASSERT_TRUE(InShop());

    // Out again: a step away first, then through the exit to its arrival point in the world.
    ASSERT_TRUE(WalkTo(SHOP_EXIT + Vector3{0, 0, 3.5f}));
    ASSERT_TRUE(InShop());
    ASSERT_TRUE(WalkTowards(SHOP_EXIT, [this] { return InWorld(); }));
    Seconds(1.5f);
    EXPECT_LT(Flat(PlayerPosition(), WORLD_ARRIVAL), 0.1f);
    Seconds(1);
    ASSERT_TRUE(InWorld());

    // Into the shelter with an empty hand, and back (the shelter screen's close).
    PlaceAt(SHELTER_DOOR + Vector3{0, 0, 2});
    ASSERT_TRUE(WalkTowards(SHELTER_DOOR, [this] { return InShelter(); }));
    Seconds(1.5f);
    Hub().CloseShelter();
    Seconds(1.5f);
    ASSERT_TRUE(InWorld());
    EXPECT_LT(Flat(PlayerPosition(), SHELTER_DOOR), 1.5f) << "back where the player went in";
    Seconds(1);
    ASSERT_TRUE(InWorld()) << "the shelter's door waits for the player to step away";

    // A dog bed from the hot bar, set down on the house's floor.
    PlaceAt(IN_THE_HOUSE);
    game::Item& bed = BuyDogBed();
    Look(0, -1, 20);  // the view tilts down towards the floor
    ThePlayer().SetHandItem(&bed);  // what choosing its hot-bar slot does
    game::PlacementController& placement = *ThePlayer().PlacementController();
    ASSERT_TRUE(placement.IsPlacementProcess());
    for (int turn = 0; turn < 12 && !placement.CanPlace(); ++turn) {
        Seconds(1);
        if (!placement.CanPlace()) Look(1, 0, 15);
    }
    ASSERT_TRUE(placement.CanPlace());
    Input().TapButton(game::Player::INTERACT_BUTTON);
    Frames(2);
    EXPECT_FALSE(placement.IsPlacementProcess());
    const std::vector<game::ItemDataSave> placed = PlacedDogBeds();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed[0].TransformSave.Position.y, 0.1f, 1e-4f) << "on the house's floor";

    Hub().SaveBeforeQuit();
    Run({"seconds 2"});
    ASSERT_TRUE(InWorld());
    const std::vector<game::ItemDataSave> restored = PlacedDogBeds();
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_LT(Vector3::Distance(restored[0].TransformSave.Position, placed[0].TransformSave.Position), 1e-3f);
}

}  // namespace
