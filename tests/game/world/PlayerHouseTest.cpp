/*
 * Checks the player's house against the scene's own layout: the property box, the house area of
 * the navigation mesh, the choice of the nearest door, random points, and the doors' swing and
 * save record. The fixture starts in the world scene with all doors closed. House() goes through
 * the player and Door() looks its path up again at each call, so both reach the new scene's
 * objects after a reload. Time moves only through Frames, at 60 frames a second, so frame counts
 * below stand for swing times.
 */
#include "tests/game/world/WorldTest.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "game/save/SavType_PlayerHouse.h"
#include "game/world/HouseDoor.h"
#include "game/world/PlayerHouse.h"
#include "platform/save/SaveStore.h"

#include <vector>

namespace {

using engine::Vector3;

// The house stands at (0, 0, 10); its property box spans x -5..5, y 0..2, z 0..20.
class PlayerHouseTest : public world_test::WorldTest {
protected:
    PlayerHouseTest() { StartInWorld(); }

    game::PlayerHouse& House() { return *ThePlayer().PlayerHouse(); }
    game::HouseDoor& Door(const std::string& name) { return Get<game::HouseDoor>("House/" + name); }
    // Counts Play events over the recorder's whole list, so a test takes a baseline first and
    // compares against it.
    int DoorSounds() {
        int count = 0;
        for (const engine::AudioEvent& event : engine::AudioSource::Recorder()->Events()) {
            count += event.kind == engine::AudioEventKind::Play ? 1 : 0;
        }
        return count;
    }
};

TEST_F(PlayerHouseTest, ThePropertyBoxHoldsItsFaces) {
    struct Case {
        Vector3 position;
        bool inside;
    };
    // The faces belong to the box: corner (5, 2, 20) is inside while x 5.01 is not. Each outside
    // case leaves the box on one axis only, so a failure names the comparison at fault.
    const Case cases[] = {
        {{0, 0, 0}, true},    {{5, 2, 20}, true},     {{-5, 1, 10}, true},  {{5.01f, 1, 10}, false},
        {{0, 1, -0.01f}, false}, {{0, 2.01f, 10}, false}, {{0, -0.01f, 10}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(House().IsInsideProperty(c.position), c.inside)
            << c.position.x << ", " << c.position.y << ", " << c.position.z;
    }
    ThePlayer().GetTransform().SetPosition({0, 0, 1});
    EXPECT_TRUE(ThePlayer().IsInsideProperty());
    ThePlayer().SetPlayerHouse(nullptr);
    EXPECT_FALSE(ThePlayer().IsInsideProperty()) << "no house, no property";
}

TEST_F(PlayerHouseTest, InsideTheHouseIsTheHouseAreaOfTheMesh) {
    EXPECT_TRUE(House().IsInsideHouse({0, 0, 10}));
    EXPECT_TRUE(House().IsInsideHouse({1.5f, 0, 12.5f}));
    // This point lies within the property box, so the two questions have different answers here.
    EXPECT_FALSE(House().IsInsideHouse({0, 0, 3}));
    EXPECT_FALSE(House().IsInsideHouse({0, 0, 10 + 3.0f + 0.6f}));
}

TEST_F(PlayerHouseTest, TheNearestDoorIsAmongTheOpenOnesUnlessAllAreClosed) {
    const Vector3 nearBack{0, 0, 12};
    EXPECT_EQ(House().GetNearestDoor(nearBack), &Door("BackDoor")) << "all closed: all compete";
    Door("FrontDoor").SetClosed(false);
    // From (0, 0, 12) the front door at z 7 is 5 away. Open doors shut the closed ones out of the
    // comparison, so the nearer back door no longer counts.
    EXPECT_EQ(House().GetNearestDoor(nearBack), &Door("FrontDoor")) << "the open door even though farther";
    Door("SideDoor").SetClosed(false);
    // Equally far from the front door (0, 0, 7) and the side door (2, 0, 10): the first listed wins.
    EXPECT_EQ(House().GetNearestDoor({2, 0, 7}), &Door("FrontDoor"));
}

TEST_F(PlayerHouseTest, RandomPointsDrawBoxThenThreeOffsetsWithTheHeightScaled) {
    Rt().GetRandom().SetSeed(7);
    // A second generator with the same seed replays the draws, so the order of the calls below is
    // part of what is tested. A draw added, dropped or swapped in the house shifts the later
    // values.
    engine::Random replay(7);
    const std::optional<Vector3> point = House().GetRandomOutsidePoint();
    ASSERT_TRUE(point);
    const int box = replay.Range(0, 2);
    const float a = replay.Value();
    const float b = replay.Value();
    // The height scale is drawn between the y and z offsets and is 0 for this range. The point
    // therefore keeps its box's height, y 0, whatever b is.
    const float s = replay.Range(0.0f, 0.0f);
    const float c = replay.Value();
    const Vector3 center = box == 0 ? Vector3{0, 0, 4} : Vector3{0, 0, 16};
    // Offsets are centred by the -0.5: with a width of 8, a draw of 0.75 gives x 2. Box 0 thus
    // spans x -4..4 and z 3..5.
    const Vector3 expected = center + Vector3{(a - 0.5f) * 8, (b - 0.5f) * s, (c - 0.5f) * 2};
    EXPECT_NEAR(Vector3::Distance(*point, expected), 0.0f, 1e-5f);

    for (int i = 0; i < 50; ++i) {
        const Vector3 inside = *House().GetRandomInsidePoint();
        EXPECT_TRUE(inside.x >= -2 && inside.x <= 2 && inside.z >= 7 && inside.z <= 13);
        EXPECT_TRUE(inside.y >= 0 && inside.y <= 2);
    }
}

TEST_F(PlayerHouseTest, AnEmptyHouseGivesNoPointNoDoorAndNoInside) {
    engine::GameObject& bare = Rt().CreateObject("BareHouse");
    auto& house = bare.AddComponent<game::PlayerHouse>();
    EXPECT_FALSE(house.GetRandomInsidePoint());
    EXPECT_FALSE(house.GetRandomOutsidePoint());
    EXPECT_EQ(house.GetNearestDoor({}), nullptr);
    EXPECT_TRUE(house.HouseDoorsClosed().empty());
    // Two flags for a house without doors must be ignored rather than applied by index.
    house.SetHouseDoorsClosed({true, false});
    EXPECT_FALSE(house.GateDoorClosed());
    EXPECT_EQ(House().HouseAreaMask(), 1u << 3) << "House is area 3";
}

TEST_F(PlayerHouseTest, ATapSwingsTheDoorWithItsSoundAndMarksTheHouse) {
    game::HouseDoor& door = Door("FrontDoor");
    const engine::Collider& collider = *door.GetComponent<engine::Collider>();
    const engine::NavMeshObstacle& obstacle = *door.GetComponent<engine::NavMeshObstacle>();
    const int sounds = DoorSounds();
    ThePlayer().GetTransform().SetPosition({0, 0, 4});
    // 20 frames are a third of a second, which lets the interaction cooldown run out before the
    // tap. The player stands 3 from the door at z 7, within reach.
    Frames(20);
    ThePlayer().InteractWithObject(door);
    EXPECT_FALSE(door.IsClosed());
    EXPECT_TRUE(House().IsSaveHouseData());
    EXPECT_EQ(ThePlayer().InteractionObject(), nullptr) << "the door acts at once";
    Frames(1);
    EXPECT_EQ(DoorSounds(), sounds + 1) << "opening sounds at the start";
    EXPECT_FALSE(collider.Enabled()) << "no taps while it swings";
    EXPECT_TRUE(obstacle.Enabled());

    // With the frame above this makes 63 frames, just over a second, enough for the swing to end.
    // An angle of 270 is a quarter turn to -90.
    Frames(62);
    EXPECT_NEAR(door.GetTransform().LocalEulerAngles().y, 270.0f, 0.01f);
    EXPECT_TRUE(collider.Enabled());
    EXPECT_TRUE(obstacle.Enabled()) << "it lingers for half a second";
    Frames(32);
    EXPECT_FALSE(obstacle.Enabled());

    door.Close();
    // Half a second is the middle of the swing, and 35 more frames carry it past the end, where
    // the second sound is due.
    Frames(30);
    EXPECT_EQ(DoorSounds(), sounds + 1) << "closing sounds only as it shuts";
    Frames(35);
    EXPECT_EQ(DoorSounds(), sounds + 2);
    EXPECT_TRUE(door.IsClosed());
}

TEST_F(PlayerHouseTest, TheHouseRecordRestoresTheDoorsAtOnce) {
    Door("Gate").SetClosed(false);
    Door("BackDoor").SetClosed(false);
    ASSERT_TRUE(Services().Saves().Save("SavPlayerHouse", House()).IsOk());
    // The list runs front, back, side. The gate is kept apart, so opening it shows only in
    // GateDoorClosed.
    EXPECT_EQ(House().HouseDoorsClosed(), (std::vector<bool>{true, false, true}));

    Load("player_world");  // the scene places every door closed again
    ASSERT_TRUE(Services().Saves().LoadInto("SavPlayerHouse", House()).IsOk());
    EXPECT_FALSE(House().GateDoorClosed());
    EXPECT_EQ(House().HouseDoorsClosed(), (std::vector<bool>{true, false, true}));
    EXPECT_NEAR(Door("BackDoor").GetTransform().LocalEulerAngles().y, 270.0f, 0.01f);
    // A restored door stands at its open angle without passing through the swing.
    EXPECT_FALSE(Door("BackDoor").IsMoving());
}

TEST_F(PlayerHouseTest, AShortRecordLeavesTheRemainingDoorsAsPlaced) {
    // The side door is opened first so that "left as placed" differs from a default of closed. The
    // single flag opens the front door, the back door stays closed and the side door stays open.
    Door("SideDoor").SetClosed(false);
    House().SetHouseDoorsClosed({false});
    EXPECT_EQ(House().HouseDoorsClosed(), (std::vector<bool>{false, true, false}));
}

}  // namespace
