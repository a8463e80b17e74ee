/*
 * Checks how a pet's behaviour tree picks, reaches and uses items, and tests the helpers
 * NearestItem and PatrolRoute directly, without a tree. The tree tests give the dog a small tree
 * written inline, then step frames until a named Idle node appears in the running branch or an
 * item's CanUse changes. Items are placed at offsets from the dog's own position, so the distances
 * that decide each result can be read from the test.
 */
#include "tests/game/behaviour/BehaviourTest.h"

#include "engine/math/Random.h"
#include "game/pets/behaviour/NearestItem.h"
#include "game/pets/behaviour/PatrolRoute.h"

#include <functional>

using namespace behaviour_test;

namespace {

class SearchTasksTest : public BehaviourTest {
protected:
    game::Pet& Dog() {
        game::Pet& dog = Adopt(0, pets_test::LABRADOR);
        Settle(dog);
        return dog;
    }
    // Sends the dog to the nearest free dog bowl; the bowl it reached.
    game::Item* Search(game::Pet& dog) {
        // The Sequence moves on to the Idle named There only after the search succeeds, so that
        // name in the running branch means the dog has arrived. The wait stops after 900 frames in
        // any case, and the result is then whatever Found holds.
        Give(dog, Tree(R"({"type": "Sequence", "children": [
            {"type": "SearchForPetFurniture", "speed": 2, "sharedPet": {"var": "Pet"}, "itemController": {"var": "ItemController"},
             "itemFound": {"var": "Found"}, "targetItemDataList": ["defs/items/dog_food_bowl.json"]},
            {"type": "Idle", "name": "There"}]})",
                       R"({"name": "Found", "type": "SharedItem"})"));
        for (int frame = 0; frame < 900 && Branch(dog).find("There") == std::string::npos; ++frame) Frames(1);
        return dog.BehaviorTree()->GetVariableValue<engine::Ref<game::Item>>("Found")->Get();
    }
};

TEST_F(SearchTasksTest, TheSearchTakesTheStrictlyNearestFreeItemAndTheRegistrysFirstOfEquals) {
    game::Pet& dog = Dog();
    const engine::Vector3 here = dog.GetTransform().Position();
    game::Item& first = PetFurniture(DOG_BOWL, here + engine::Vector3{4, 0, 0});
    // On the same spot as the first bowl, so both are exactly 4 away and distance cannot decide
    // between them.
    game::Item& twin = PetFurniture(DOG_BOWL, first.GetTransform().Position());
    EXPECT_EQ(Search(dog), &first) << "equally near: the first the registry lists";

    Settle(dog);
    Place(dog, here);
    first.Use(dog);
    EXPECT_EQ(Search(dog), &twin) << "the other is taken";
    first.CancelUse(dog);

    Settle(dog);
    // From the start point the older bowls are 4 away again, so the new one at 2 has to win
    // although it was added last.
    Place(dog, here);
    game::Item& nearer = PetFurniture(DOG_BOWL, here + engine::Vector3{0, 0, 2});
    EXPECT_EQ(Search(dog), &nearer) << "a later but nearer one";
}

// A bowl the dog cannot reach is passed over at once; one too far for the time given is given up.
TEST_F(SearchTasksTest, ASearchPassesOverWhatIsOutOfReachAndGivesUpInTime) {
    game::Pet& dog = Dog();
    struct Case {
        engine::Vector3 offset;
        float gaveUpAfter;
    };
    // The bowl 50 up must be given up within a single frame. The one 18 along would take about 18
    // seconds at speed 1 against a maximalDuration of 1, so the search still runs after one frame
    // and is over by 1.5 seconds.
    for (const Case& c : {Case{{0, 50, 0}, 0.1f}, Case{{18, 0, 0}, 1.5f}}) {
        Settle(dog);
        game::Item& bowl = PetFurniture(DOG_BOWL, dog.GetTransform().Position() + c.offset);
        Give(dog, Tree(R"({"type": "Selector", "children": [
            {"type": "SearchForPetFurniture", "speed": 1, "sharedPet": {"var": "Pet"}, "itemController": {"var": "ItemController"},
             "targetItemDataList": ["defs/items/dog_food_bowl.json"], "maximalDuration": 1},
            {"type": "Idle", "name": "GaveUp"}]})"));
        Frames(1);
        EXPECT_EQ(Branch(dog).find("GaveUp") != std::string::npos, c.gaveUpAfter < 0.5f) << c.offset.y << Branch(dog);
        Seconds(c.gaveUpAfter);
        EXPECT_NE(Branch(dog).find("GaveUp"), std::string::npos) << c.offset.y << Branch(dog);
        // The next case must find only its own bowl.
        Items().RemovePetFurniture(bowl);
    }
}

// A ball, as a treat is eaten and gone on its first use. The dog still coming to a stop nudges
// it along, and that is no new arrival.
TEST_F(SearchTasksTest, AChasedToyIsUsedOncePerArrival) {
    game::Pet& dog = Dog();
    game::Item& ball = PetItem(BALL, dog.GetTransform().Position() + engine::Vector3{3, 0, 0});
    Give(dog, Tree(R"({"type": "SearchForPetItem", "speed": 2, "sharedPet": {"var": "Pet"},
                      "ItemController": {"var": "ItemController"}, "targetItemData": "defs/items/rubber_ball.json"})"));
    for (int frame = 0; frame < 600 && ball.CanUse(); ++frame) Frames(1);
    ASSERT_FALSE(ball.CanUse()) << "the dog reached it and used it: " << Branch(dog);
    // Done with it, while still standing at it: it is not used again until the dog comes back.
    ball.CancelUse(dog);
    Seconds(1.0f);
    EXPECT_TRUE(ball.CanUse());
}

TEST_F(SearchTasksTest, TheNearestItemSkipsOrDropsItemsThatAreGone) {
    game::Pet& dog = Dog();
    const engine::Vector3 here = dog.GetTransform().Position();
    std::vector<engine::Ref<game::Item>> items;
    for (const float x : {1.0f, 2.0f, 3.0f, 4.0f}) items.emplace_back(&PetItem(TREAT, here + engine::Vector3{x, 0, 0}));
    game::Item* kept = items[2].Get();
    // The items at 1 and 2 go, which leaves dead entries at the front of the list and makes the
    // one at 3 the nearest.
    Rt().DestroyImmediate(items[0]->Owner());
    Rt().DestroyImmediate(items[1]->Owner());

    // Searched as a copy, so that the size check shows the call with false leaves its list alone,
    // while the call with true still starts from all four entries.
    std::vector<engine::Ref<game::Item>> skipped = items;
    EXPECT_EQ(game::NearestItem(skipped, here, false), kept);
    EXPECT_EQ(skipped.size(), 4u);
    EXPECT_EQ(game::NearestItem(items, here, true), kept);
    EXPECT_EQ(items.size(), 2u) << "two gone entries side by side both leave in one pass";
}

TEST_F(SearchTasksTest, APatrolVisitsItsWaypointsInTurnOrAtRandomUpToItsLimit) {
    engine::Random random(7);
    std::vector<engine::Ref<engine::GameObject>> waypoints;
    for (const float x : {0.0f, 10.0f, 20.0f}) waypoints.emplace_back(&Marker({x, 0, 0}));
    engine::SharedBool randomPatrol{false};
    engine::SharedFloat pause{2.0f};
    engine::SharedGameObjectList list{waypoints};
    engine::SharedInt limit{0};
    game::PatrolRoute route({randomPatrol, pause, list, limit});

    // From x = 12 the waypoints are 12, 2 and 8 away, hence index 1.
    route.Begin(random, {12, 0, 0});
    EXPECT_EQ(route.Index(), 1) << "starts at the nearest";
    // The first Visit starts the pause at time 100; with a pause of 2 the waypoint is finished at
    // 102.
    EXPECT_FALSE(route.Visit(100.0));
    EXPECT_TRUE(route.Visit(102.0)) << "after its pause";
    EXPECT_TRUE(route.IsDone()) << "a limit of 0 ends the patrol at its first waypoint";
    route.Next(random);
    route.Next(random);
    EXPECT_EQ(route.Index(), 0) << "wraps round";

    randomPatrol.SetConstant(true);
    for (const size_t count : {size_t{1}, size_t{2}}) {
        // The route sees the shorter list through the shared variable it was built with, and Begin
        // starts it afresh. With one waypoint Next has to stay at 0; with two, a random pick may
        // not repeat the current one.
        list.SetConstant({waypoints.begin(), waypoints.begin() + static_cast<long>(count)});
        route.Begin(random, {});
        std::vector<int> visited{route.Index()};
        for (int i = 0; i < 4; ++i) {
            route.Next(random);
            visited.push_back(route.Index());
        }
        for (size_t i = 1; i < visited.size(); ++i) {
            if (count == 1) {
                EXPECT_EQ(visited[i], 0);
            } else {
                EXPECT_NE(visited[i], visited[i - 1]) << "two waypoints alternate";
            }
        }
    }
}

}  // namespace
