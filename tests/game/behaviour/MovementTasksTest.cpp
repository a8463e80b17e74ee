/*
 * Checks how movement tasks steer a pet by giving it small trees and then reading its agent's
 * speed and destination, its position and the tree's active branch. Target points are either
 * written into the tree's JSON as vectors or bound as shared variables after Give. Some tests look
 * one frame after the start, when speed and destination are set, and others let the pet walk and
 * compare where it ends up.
 */
#include "tests/game/behaviour/BehaviourTest.h"

#include "game/world/HouseDoor.h"
#include "game/world/Player.h"
#include "game/world/PlayerHouse.h"

#include <cmath>
#include <functional>

using namespace behaviour_test;

namespace {

// Writes a vector as a JSON array to splice into a tree, such as [3.000000, 0.000000, -1.500000].
// Six decimals are kept, far finer than the tolerances used here.
std::string Vec(engine::Vector3 v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

class MovementTasksTest : public BehaviourTest {
protected:
    // The slot is also part of the name, so a test can adopt several dogs and start each case with
    // a fresh one.
    game::Pet& Dog(int slot = 0) {
        game::Pet& dog = Adopt(slot, pets_test::LABRADOR, "Dog" + std::to_string(slot));
        Settle(dog);
        return dog;
    }
    static game::PlayerHouse& House() { return *game::Player::Instance()->PlayerHouse(); }
};

// A movement that ends at once but leaves its destination behind, then a pause: what a tree
// may look like when it is stopped.
TEST_F(MovementTasksTest, APetWhoseTreeIsStoppedOrPausedStandsStillWhateverItsTasksLeftBehind) {
    for (const bool pause : {false, true}) {
        game::Pet& dog = Dog(pause ? 1 : 0);
        const engine::Vector3 far = OnMesh(dog.GetTransform().Position() + engine::Vector3{8, 0, 0});
        // The move ends after 0.05 s, but stopOnTaskEnd is false, so the agent keeps its
        // destination and walks on while Sniff is active.
        Give(dog, Tree(R"({"type": "Sequence", "children": [
            {"type": "MoveInsideBounds", "speed": 1, "stopOnTaskEnd": false, "maximalDuration": 0.05,
             "boundCenter": )" + Vec(far) + R"(},
            {"type": "Idle", "name": "Sniff"}]})"));
        Seconds(0.5f);
        // Without this the test would also pass for a dog that never set off.
        ASSERT_GT(dog.ActualSpeed(), 0.5f) << "on its way while the tree sniffs";
        dog.BehaviorTree()->DisableBehavior(pause);
        // Half a second is allowed for coming to rest before the position is taken; drift is then
        // measured over a full second.
        Seconds(0.5f);
        const engine::Vector3 stopped = dog.GetTransform().Position();
        Seconds(1.0f);
        EXPECT_LT(Flat(dog.GetTransform().Position(), stopped), 0.05f) << (pause ? "paused" : "stopped");
    }
}

TEST_F(MovementTasksTest, LeashFollowSpeedsUpWithTheDistanceBetweenItsTwoBounds) {
    game::Pet& dog = Dog();
    struct Case {
        float distance;
        float speed;
    };
    // speed 1, maximalSpeed 4 between 4 and 9 units.
    for (const Case& c : {Case{2, 1}, Case{4, 1}, Case{6.5f, 2.5f}, Case{12, 4}}) {
        engine::GameObject& leader = Marker(dog.GetTransform().Position() + engine::Vector3{c.distance, 0, 0});
        Give(dog, Tree(R"({"type": "LeashFollow", "speed": 1, "leader": {"var": "Leader"}, "leaderBehindDistance": 0})",
                       R"({"name": "Leader", "type": "SharedTransform"})"));
        dog.BehaviorTree()->SetVariableValue("Leader", &leader.GetTransform());
        Frames(1);
        // At 6.5 units the distance is halfway between 4 and 9, so the speed is 1 + 3 * 0.5 = 2.5.
        // Below 4 it stays at 1, and at 12 it is held at 4.
        EXPECT_NEAR(dog.NavMeshAgent()->Speed(), c.speed, 0.02f) << c.distance;
        // Going back to an idle tree brings the dog to rest, so the next marker is placed from
        // where it stands.
        Settle(dog);
    }
}

TEST_F(MovementTasksTest, AZeroBoxIsItsCentreAndMoveOnceEndsAtTheFirstArrival) {
    game::Pet& dog = Dog();
    const engine::Vector3 centre = OnMesh(dog.GetTransform().Position() + engine::Vector3{3, 0, 0});
    // No box size is given, so the centre is the only point the task can choose, which makes the
    // destination predictable.
    Give(dog, Tree(R"({"type": "Sequence", "children": [
        {"type": "MoveInsideBounds", "speed": 2, "moveOnce": true, "boundCenter": )" + Vec(centre) + R"(},
        {"type": "Idle", "name": "Arrived"}]})"));
    Frames(1);
    EXPECT_LT(engine::Vector3::Distance(dog.NavMeshAgent()->Destination(), centre), 0.05f);
    // Three units at speed 2 take roughly a second and a half; the 300 frames are just an upper
    // limit.
    for (int frame = 0; frame < 300 && Branch(dog).find("Arrived") == std::string::npos; ++frame) Frames(1);
    EXPECT_NE(Branch(dog).find("Arrived"), std::string::npos);
    EXPECT_LT(Flat(dog.GetTransform().Position(), centre), 0.5f);
}

// The cage's box is in the cage's own frame: a box long in x lies along z once the cage is turned.
TEST_F(MovementTasksTest, ACageTurnedAQuarterTurnsItsBoxWithIt) {
    game::Pet& dog = Dog();
    // A bowl serves as the cage: the Cage variable holds a plain item, and the test uses just its
    // position and rotation.
    game::Item& cage = PetFurniture(DOG_BOWL, dog.GetTransform().Position() + engine::Vector3{3, 0, 0});
    cage.GetTransform().SetRotation(engine::Quaternion::AngleAxis(90.0f, engine::Vector3::Up()));
    Give(dog, Tree(R"({"type": "MoveInsideCage", "speed": 1, "hamsterCage": {"var": "Cage"}, "cageSize": [2, 0, 0]})",
                   R"({"name": "Cage", "type": "SharedItem"})"));
    dog.BehaviorTree()->SetVariableValue("Cage", &cage);
    // Give has already started the tree with Cage unbound, so it is started over to choose its
    // destination with the cage known.
    dog.BehaviorTree()->Restart();
    Frames(1);
    const engine::Vector3 destination = dog.NavMeshAgent()->Destination();
    const engine::Vector3 centre = cage.GetTransform().Position();
    // The box is 2 long, so it reaches 1 either way from its centre. After the quarter turn that
    // reach lies along z, and x has to stay at the centre.
    EXPECT_NEAR(destination.x, centre.x, 0.05f);
    EXPECT_LE(std::fabs(destination.z - centre.z), 1.0f);
    // A destination at the very centre would pass both checks above, so this one shows that the
    // box size was used.
    EXPECT_GT(std::fabs(destination.z - centre.z), 0.0f);
}

TEST_F(MovementTasksTest, APetRoamingTheHouseWalksAboutTwoTimesInThree) {
    game::Pet& dog = Dog();
    // Ends a tick after it starts, so the tree starts it again every frame.
    Give(dog, Tree(R"({"type": "PlayerHouseMovement", "moveSpeed": 3, "walkSpeed": 1, "walkProbability": 0.65,
                      "maximalDuration": 0})"));
    int walks = 0;
    constexpr int STARTS = 600;
    for (int start = 0; start < STARTS; ++start) {
        Frames(1);
        // The exact comparison works because the agent's speed is taken unchanged from the tree,
        // either 1 or 3.
        walks += dog.NavMeshAgent()->Speed() == 1.0f ? 1 : 0;
    }
    // About 390 walks are expected in 600 starts. The spread of such a share is near 0.02, so 0.06
    // leaves about three times that for chance.
    EXPECT_NEAR(static_cast<float>(walks) / STARTS, 0.65f, 0.06f);
}

// Only a pet leaving the house from inside checks a door; a shut one ends its trip.
TEST_F(MovementTasksTest, OnlyAPetLeavingTheHouseChecksADoorAndAShutOneTurnsItBack) {
    game::PlayerHouse& house = House();
    // The list needs one entry per door, so its length is taken from the house's current list.
    house.SetHouseDoorsClosed(std::vector<bool>(house.HouseDoorsClosed().size(), true));
    struct Case {
        bool startsInside;
        bool moveInside;
        bool checksDoor;
    };
    int slot = 0;
    for (const Case& c : {Case{true, true, false}, Case{false, false, false}, Case{true, false, true}}) {
        // The slot is raised here already, so the failure messages below show 1, 2 and 3 for the
        // three cases.
        game::Pet& dog = Dog(slot++);
        const std::optional<engine::Vector3> start = c.startsInside ? house.GetRandomInsidePoint() : house.GetRandomOutsidePoint();
        ASSERT_TRUE(start.has_value());
        Place(dog, *start);
        // Place moves the point to the nearest spot on the mesh, which could lie on the other side
        // of a wall, so the starting side is confirmed.
        ASSERT_EQ(house.IsInsideHouse(dog.GetTransform().Position()), c.startsInside);
        Give(dog, Tree(R"({"type": "Sequence", "children": [
            {"type": "PlayerHouseMovement", "speed": 2, "moveSpeed": 2, "walkSpeed": 2, "checkHouseDoors": true,
             "targetRetries": 8, "storeHouseDoor": {"var": "Door"}, "moveInside": )" + std::string(c.moveInside ? "true" : "false") + R"(},
            {"type": "Idle", "name": "There"}]})",
                       R"({"name": "Door", "type": "SharedHouseDoor"})"));
        Seconds(25.0f);
        const engine::Ref<game::HouseDoor>* door = dog.BehaviorTree()->GetVariableValue<engine::Ref<game::HouseDoor>>("Door");
        // A null pointer here would mean the variable is missing; a reference that holds nothing
        // means no door was checked.
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->Get() != nullptr, c.checksDoor) << slot;
        if (c.checksDoor) {
            EXPECT_LT(Flat(dog.GetTransform().Position(), (*door)->DoorTargetPosition()), 1.0f) << "went to the door";
            EXPECT_TRUE(house.IsInsideHouse(dog.GetTransform().Position())) << "and stayed in";
        } else {
            EXPECT_NE(Branch(dog).find("There"), std::string::npos) << slot << Branch(dog);
        }
    }
}

}  // namespace
