/*
 * Checks how a component's coroutines advance with the frame loop and what ends them. Each test
 * puts a Counter on a new object, starts one of its routines and runs frames, reading steps to see
 * how far the body got.
 */
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Counter : public Component {
public:
    int steps = 0;
    Routine EveryFrame(int count) {
        for (int i = 0; i < count; ++i) {
            ++steps;
            co_await NextFrame{};
        }
    }
    Routine AfterSeconds(float seconds) {
        co_await WaitSeconds{seconds};
        ++steps;
    }
};

using RoutineTest = testing_support::RuntimeTest;

}  // namespace

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
    auto& counter = Rt().CreateObject("A").AddComponent<Counter>();
    counter.StartRoutine(counter.EveryFrame(3));
    EXPECT_EQ(counter.steps, 1);
    Frames(1);
    EXPECT_EQ(counter.steps, 2);
    Frames(5);
    EXPECT_EQ(counter.steps, 3);
}

TEST_F(RoutineTest, WaitSecondsFollowsScaledTime) {
    auto& counter = Rt().CreateObject("A").AddComponent<Counter>();
    counter.StartRoutine(counter.AfterSeconds(0.5f));
    // Brackets the deadline: 29 frames are too few for 0.5 s and 31 are enough, which fits a step
    // near 1/60 s.
    Frames(29);
    EXPECT_EQ(counter.steps, 0);
    Frames(2);
    EXPECT_EQ(counter.steps, 1);

    Rt().GetTime().SetTimeScale(0.0f);
    counter.StartRoutine(counter.AfterSeconds(0.1f));
    // At scale 0 scaled time stands still, so even a 0.1 s wait outlasts 60 frames.
    Frames(60);
    EXPECT_EQ(counter.steps, 1);
}

TEST_F(RoutineTest, StopAndDeactivationAndDestroyEndRoutines) {
    GameObject& object = Rt().CreateObject("A");
    auto& counter = object.AddComponent<Counter>();
    const RoutineId id = counter.StartRoutine(counter.EveryFrame(100));
    counter.StopRoutine(id);
    Frames(3);
    EXPECT_EQ(counter.steps, 1);

    counter.StartRoutine(counter.EveryFrame(100));
    object.SetActive(false);
    object.SetActive(true);
    Frames(3);
    // One step from each start: switching the object back on does not resume the routine that
    // deactivation ended.
    EXPECT_EQ(counter.steps, 2);

    counter.StartRoutine(counter.EveryFrame(100));
    Rt().Destroy(object);
    Frames(3);  // no crash resuming a routine of a deleted component
    EXPECT_FALSE(Rt().Routines().IsRunning(id));
}
