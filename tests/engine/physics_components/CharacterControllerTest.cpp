/*
 * Walks a character through a small level and checks where it ends up. The constructor builds the
 * level anew for each test, and Walk follows each Move with one frame, so a walk covers perFrame
 * times frames unless something blocks it. The ground walks carry a small downward part, which
 * keeps the walker on the floor and brings it down off the step.
 */
#include "engine/physics/CharacterController.h"
#include "tests/engine/physics_components/PhysicsTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

namespace {

// A floor with a low step, a wall and a trigger on it; a walker of radius 0.3 standing on the floor.
class CharacterControllerTest : public PhysicsTest {
protected:
    CharacterControllerTest() {
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        Box("Step", {0, 0.1f, 5}, {4, 0.2f, 2});
        Box("Wall", {5, 1, 0}, {0.2f, 2, 10});
        Box("Gate", {-3, 0.5f, 0}, {0.5f, 1, 4}, true);
        GameObject& walker = Rt().CreateObject("Walker");
        _walker = &walker.AddComponent<CharacterController>();
        Frames(1);
    }

    Vector3 Position() { return _walker->GetTransform().Position(); }
    void Walk(Vector3 perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            _walker->Move(perFrame);
            Frames(1);
        }
    }

    CharacterController* _walker = nullptr;
};

TEST_F(CharacterControllerTest, WalksOntoAStepAndStaysOnTheGround) {
    // Fifty moves of 0.1 reach z = 5, the middle of the step, which spans z 4 to 6 and has its top
    // at 0.1 + 0.2 / 2 = 0.2.
    Walk({0, -0.1f, 0.1f}, 50);
    EXPECT_NEAR(Position().y, 0.2f, 1e-4f) << "on the step";
    EXPECT_GT(Position().z, 4.5f);
    EXPECT_TRUE(_walker->IsGrounded());
    Walk({0, -0.1f, 0.1f}, 30);
    EXPECT_NEAR(Position().y, 0.0f, 1e-4f) << "down on the floor past it";
}

TEST_F(CharacterControllerTest, StopsShortOfAWallAndSlidesAlongIt) {
    Walk({0.2f, -0.1f, 0.1f}, 40);
    // The wall's near face is at 5 - 0.1 = 4.9; unblocked, 40 moves of 0.2 would reach x = 8.
    EXPECT_NEAR(Position().x, 5 - 0.1f - _walker->Radius(), 0.02f);
    EXPECT_GT(Position().z, 3.0f) << "the part along the wall still moves";
}

TEST_F(CharacterControllerTest, RunsThroughTriggersAndFallsWhenNothingHoldsIt) {
    Walk({-0.2f, -0.1f, 0}, 25);
    EXPECT_LT(Position().x, -4.0f) << "the gate is no wall";
    _walker->Move({0, 0.5f, 0});
    EXPECT_FALSE(_walker->IsGrounded()) << "rising";
    // The drop is twice the rise of 0.5, so the move has to be cut short at the floor.
    _walker->Move({0, -1.0f, 0});
    EXPECT_TRUE(_walker->IsGrounded());
    EXPECT_NEAR(Position().y, 0.0f, 1e-4f) << "landed on the floor, not below it";
}

}  // namespace
