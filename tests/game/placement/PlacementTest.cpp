/*
 * Drives furniture placement through the player, from taking a piece in hand to setting it down. A
 * test stocks an item, aims the camera at a point and puts the item in the hand; as frames run,
 * the piece moves and its state changes between floating, correct and incorrect. That state
 * decides its tint and whether a tap sets it down. The tests also check what must be put back when
 * placement ends: materials, the navigation obstacle and the item's place in the inventory.
 */
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/input/InputService.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/world/Player.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"
#include "game/world/placement/FurniturePlacement.h"
#include "game/world/placement/PlacementController.h"
#include "tests/support/GameRuntimeTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Vector3;
using game::PlacementState;

constexpr const char* BED = "defs/placement_bed.json";
constexpr const char* BALL = "defs/placement_ball.json";
const Color GHOST{1, 1, 1, 128 / 255.0f};
const Color CORRECT{0, 1, 0, 64 / 255.0f};
const Color INCORRECT{1, 0, 0, 64 / 255.0f};
const Color WOOD{160 / 255.0f, 120 / 255.0f, 80 / 255.0f, 1};

// The tolerance of 0.001 is smaller than one 8-bit colour step (1/255, about 0.004), so
// neighbouring shades do not pass as equal.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-3f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-3f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-3f) << what;
}

// A room with a floor and a raised platform (placement surfaces), a sofa and a wall, and a
// player whose camera stands 1.6 above the origin.
class PlacementTest : public testing_support::GameRuntimeTest {
protected:
    PlacementTest() {
        Rt().Scenes().LoadScene("placement_room", engine::LoadMode::Single);
        // Frames run before a test asks for Player::Instance, so the loaded scene has had time to
        // start.
        Frames(2);
    }

    game::Player& ThePlayer() { return *game::Player::Instance(); }
    game::PlacementController& Controller() { return *ThePlayer().PlacementController(); }
    game::InventoryController& Inventory() { return *game::GameManager::Instance()->InventoryController(); }
    engine::Transform& Eye() { return ThePlayer().Camera()->GetTransform(); }

    // A new item of the definition, stored in the inventory.
    game::Item& Stock(const std::string& definition) {
        auto* itemData = Rt().Service<engine::AssetDatabase>()->Load<game::ItemData>(definition).ValueOr(nullptr);
        engine::GameObject* object = engine::Instantiate(*itemData->ItemPrefab(), {}, engine::Quaternion::Identity());
        game::Item& item = *object->GetComponent<game::Item>();
        item.AddToInventory();
        return item;
    }
    static game::FurniturePlacement& PlacementOf(const game::Item& item) {
        // The true makes the search include inactive children. It is needed because the placement
        // volume is switched off once a piece is placed or put away, and tests still look at it
        // then.
        return *item.Owner().GetComponentInChildren<game::FurniturePlacement>(true);
    }
    static engine::MeshRenderer& Renderer(const game::Item& item, const char* child) {
        return *item.GetTransform().Find(child)->Owner().GetComponent<engine::MeshRenderer>();
    }
    void AimAt(Vector3 point) { Eye().LookAt(point); }
    void Tap() {
        Rt().Service<engine::InputService>()->State().TapButton(game::Player::INTERACT_BUTTON);
        Frames(2);
    }
    // Runs frames until the piece shows the state, at most a few seconds' worth.
    bool RunUntil(const game::Item& item, PlacementState state) {
        // The state is tested before each frame, so a piece already in that state costs no frame.
        // After 240 frames the loop gives up, and the check below tells success from running out.
        for (int i = 0; i < 240 && PlacementOf(item).CurrentState() != state; ++i) Frames(1);
        return PlacementOf(item).CurrentState() == state;
    }
};

TEST_F(PlacementTest, PieceGlidesDownAndTurnsCorrectOnlyBelowTheGroundDifference) {
    game::Item& bed = Stock(BED);
    AimAt({0, 0, 3});
    ThePlayer().SetHandItem(&bed);
    ASSERT_TRUE(Controller().IsPlacementProcess());
    // Checked before a frame has run, since the first frame may already tint the piece.
    ExpectColor(Renderer(bed, "Model").CurrentMaterial().baseColor, GHOST, "the ghost's own colour first");

    bool sawFloating = false;
    bool sawCorrect = false;
    for (int i = 0; i < 120; ++i) {
        // The height difference is taken before the frame's move.
        const float before = bed.GetTransform().Position().y;
        Frames(1);
        const PlacementState state = PlacementOf(bed).CurrentState();
        // A frame that begins at height 0.2 must not end correct, even if its move brings the
        // piece below 0.15; the frame after it does.
        EXPECT_EQ(state == PlacementState::CORRECT, before < 0.15f) << "at height " << before;
        EXPECT_EQ(Controller().CanPlace(), state == PlacementState::CORRECT);
        // Both flags are needed: a piece that hung still at one height would satisfy the per-frame
        // comparison without ever gliding down.
        sawFloating |= state == PlacementState::FLOATING;
        sawCorrect |= state == PlacementState::CORRECT;
    }
    EXPECT_TRUE(sawFloating);
    ASSERT_TRUE(sawCorrect);
    ExpectColor(Renderer(bed, "Model").CurrentMaterial().baseColor, CORRECT, "correct");

    // The piece faces the player, level.
    const Vector3 forward = bed.GetTransform().Forward();
    Vector3 toPlayer = ThePlayer().GetTransform().Position() - bed.GetTransform().Position();
    // With the height dropped, only the horizontal direction counts. The limit of 0.999 allows
    // about 2.6 degrees, so a tilted piece would fail too.
    toPlayer.y = 0;
    EXPECT_GT(Vector3::Dot(forward, toPlayer.Normalized()), 0.999f);

    Tap();
    EXPECT_FALSE(Controller().IsPlacementProcess());
    EXPECT_EQ(ThePlayer().HandItem(), nullptr);
    // Compared exactly: the set-down must put the piece on the floor's height, not leave it where
    // the glide had got to.
    EXPECT_EQ(bed.GetTransform().Position().y, 0.0f);
    EXPECT_EQ(bed.GetTransform().Parent(), game::GameManager::Instance()->FurnitureContainer());
    EXPECT_TRUE(Inventory().HotBarItems().empty());
    // The piece moves from the hot bar to the saved placed items, so it must be counted in one and
    // gone from the other.
    EXPECT_EQ(game::GameManager::Instance()->ItemController()->SavPlayerItems().size(), 1u);
    EXPECT_FALSE(PlacementOf(bed).Owner().ActiveSelf()) << "the volume is off once placed";
    EXPECT_TRUE(bed.Owner().GetComponent<engine::NavMeshObstacle>()->Enabled());
    ExpectColor(Renderer(bed, "Model").CurrentMaterial().baseColor, WOOD, "the piece's own material again");
    EXPECT_FALSE(Renderer(bed, "Model").HasOwnMaterial());

    // The next piece does not inherit this one's verdict before it has aimed once.
    ThePlayer().SetHandItem(&Stock(BED));
    EXPECT_FALSE(Controller().CanPlace());
}

TEST_F(PlacementTest, NothingToStandOnFloatsBackToTheHandAndATapDoesNotPlace) {
    for (const Vector3 aim : {Vector3{0, 10, 1}, Vector3{0, 1, -4}}) {  // the sky, the wall
        SCOPED_TRACE(aim.y > 5 ? "sky" : "wall");
        game::Item& bed = Stock(BED);
        AimAt({0, 0, 3});
        ThePlayer().SetHandItem(&bed);
        // Bringing the piece down first makes its later place at the hand a real return, not just
        // the position it started from.
        Frames(30);  // down on the floor first
        AimAt(aim);
        Frames(120);
        EXPECT_EQ(PlacementOf(bed).CurrentState(), PlacementState::FLOATING);
        EXPECT_FALSE(Controller().CanPlace());
        engine::Transform* hand = ThePlayer().Camera()->GetTransform().Find("FurnitureHand");
        // Being a child of the hand and near its local zero together show that the piece is
        // carried with the camera again.
        EXPECT_EQ(bed.GetTransform().Parent(), hand);
        EXPECT_LT(bed.GetTransform().LocalPosition().Magnitude(), 0.01f);
        Tap();
        EXPECT_TRUE(Controller().IsPlacementProcess());
        EXPECT_EQ(ThePlayer().HandItem(), &bed);
        // Empties the hand so that the second aim begins a new placement with its own bed.
        ThePlayer().SetHandItem(nullptr);
    }
}

TEST_F(PlacementTest, OverlapShowsIncorrectAndBlocksTheSetDownUntilItEnds) {
    game::Item& bed = Stock(BED);
    AimAt({2.6f, 0, 2});  // the piece lands half inside the sofa
    ThePlayer().SetHandItem(&bed);
    ASSERT_TRUE(RunUntil(bed, PlacementState::INCORRECT));
    EXPECT_TRUE(PlacementOf(bed).HasCollision());
    ExpectColor(Renderer(bed, "Model").CurrentMaterial().baseColor, INCORRECT, "incorrect");
    Tap();
    EXPECT_TRUE(Controller().IsPlacementProcess()) << "an overlapping piece stays in the hand";

    // The same piece stays in hand and only the aim changes, so leaving the sofa must clear the
    // recorded collision.
    AimAt({0, 0, 4});
    ASSERT_TRUE(RunUntil(bed, PlacementState::CORRECT));
    EXPECT_FALSE(PlacementOf(bed).HasCollision());
    Tap();
    EXPECT_FALSE(Controller().IsPlacementProcess());
}

TEST_F(PlacementTest, SwitchingTheHandRestoresLooksAndObstacleAndTheNextPlacementStartsUntouched) {
    game::Item& bed = Stock(BED);
    game::Item& ball = Stock(BALL);
    // The cushion draws its own copy (as a colour variant does), the model the shared material.
    const Color cushion{0.2f, 0.4f, 0.6f, 1};
    // The two renderers need different restoring: the model has to drop its tint copy and share
    // its material again, while the cushion must keep its own copy and get its colour back.
    Renderer(bed, "Cushion").SetColor(game::FurniturePlacement::BASE_COLOR, cushion);
    AimAt({2.6f, 0, 2});
    ThePlayer().SetHandItem(&bed);
    EXPECT_FALSE(bed.Owner().GetComponent<engine::NavMeshObstacle>()->Enabled()) << "no obstacle while carried";
    ASSERT_TRUE(RunUntil(bed, PlacementState::INCORRECT));

    ThePlayer().SetHandItem(&ball);  // another hot-bar slot
    // The ball is now in the hand, yet it starts no placement of its own.
    EXPECT_FALSE(Controller().IsPlacementProcess());
    EXPECT_FALSE(Renderer(bed, "Model").HasOwnMaterial());
    ExpectColor(Renderer(bed, "Cushion").CurrentMaterial().baseColor, cushion, "the cushion's own copy");
    EXPECT_TRUE(bed.Owner().GetComponent<engine::NavMeshObstacle>()->Enabled());
    EXPECT_FALSE(PlacementOf(bed).Owner().ActiveSelf());
    EXPECT_FALSE(bed.Owner().ActiveSelf()) << "back in the inventory";
    // Two entries, the bed and the ball: the switch neither lost the bed nor stored it twice.
    EXPECT_EQ(Inventory().HotBarItems().size(), 2u);

    // Stopped while it touched the sofa: its next placement starts with no touch recorded.
    ThePlayer().SetHandItem(&bed);
    EXPECT_FALSE(PlacementOf(bed).HasCollision());
}

TEST_F(PlacementTest, PieceIsSetDownAtTheSurfaceObjectsHeightNotItsTop) {
    // The platform object stands at 0.5; its collider's top is 0.04 above that.
    game::Item& bed = Stock(BED);
    // The aim height is 0.5 + 0.04 = 0.54, the visible top of the platform.
    AimAt({-2, 0.54f, 2});
    ThePlayer().SetHandItem(&bed);
    ASSERT_TRUE(RunUntil(bed, PlacementState::CORRECT));
    Tap();
    ASSERT_FALSE(Controller().IsPlacementProcess());
    // Exactly 0.5, the height of the platform object; 0.54 would mean that the point hit by the
    // aim had been used.
    EXPECT_EQ(bed.GetTransform().Position().y, 0.5f);
}

TEST_F(PlacementTest, FacingStraightUnderTheCameraKeepsTheLastRotation) {
    game::Item& bed = Stock(BED);
    AimAt({0, 0, 2});
    ThePlayer().SetHandItem(&bed);
    ASSERT_TRUE(RunUntil(bed, PlacementState::CORRECT));
    const engine::Quaternion before = bed.GetTransform().Rotation();
    // The player right above the piece, looking straight down: no horizontal direction to face.
    const Vector3 piece = bed.GetTransform().Position();
    // Sharing x and z with the piece leaves a horizontal direction of length zero. Normalising
    // that without a guard could put NaN into the rotation, which the loop below looks for.
    ThePlayer().GetTransform().SetPosition({piece.x, 0, piece.z});
    AimAt(piece);
    Frames(1);
    const engine::Quaternion after = bed.GetTransform().Rotation();
    for (const float component : {after.x, after.y, after.z, after.w}) EXPECT_FALSE(std::isnan(component));
    // The absolute value is taken because a quaternion and its negative describe the same
    // rotation.
    EXPECT_GT(std::fabs(engine::Quaternion::Dot(before, after)), 0.9999f);
}

}  // namespace
