/*
 * Checks when a dog may do a trick, what the trick pays, and how long the pet stays locked. In a
 * typical test a dog is woken, a trick is performed and one frame runs so that the behaviour tree
 * takes it in; the test then calls Complete to stand in for the end of the animation. Level and
 * held item decide whether a trick can start, while the reward waits for that completion. Results
 * are read back from the pet's experience, energy, countdowns and collider.
 */
#include "tests/game/pets/AwakePetsTest.h"

#include "game/pets/PetSettings.h"

using TricksTest = pets_test::AwakePetsTest;

namespace {

constexpr const char* BONE = "defs/items/bone_treat.json";
constexpr const char* TREAT = "defs/items/dog_treat.json";

TEST_F(TricksTest, ATrickOpensAtItsLevelTakesItsItemThereAndNothingAbove) {
    const game::PetAction& jump = Trick("dog_jump");  // stored level 2, a bone at that level
    ASSERT_EQ(jump.RequiredLevel(), 2);
    struct Case {
        float experience;
        bool available, boneTaken;
        float reward;
    };
    // Dog thresholds 0, 100, 300: levels 1, 2 and 3.
    const Case cases[] = {{0, false, false, 0}, {100, true, true, 60}, {300, true, false, 20}};
    int slot = 0;
    for (const Case& c : cases) {
        // A new slot for each case, so the reward of one case never adds to the experience of the
        // next.
        game::Pet& dog = AwakeDog(slot++, c.experience);
        // The level-1 case leaves its bone unused. Without this clearing, the level-2 case would
        // still find that bone after its own was taken.
        Inventory().DestroyAllHotbarItems(Data(BONE));
        Give(BONE);
        EXPECT_EQ(jump.IsAvailable(dog), c.available) << c.experience;
        EXPECT_EQ(jump.IsUsable(dog), c.available) << c.experience;
        if (!c.available) continue;
        jump.Perform(dog);
        Frames(1);
        Complete(dog);
        EXPECT_EQ(Inventory().HasItem(Data(BONE)), !c.boneTaken) << c.experience;
        // At level 2 the trick ends at 100 + 60 = 160 and costs the bone; at level 3 it ends at
        // 300 + 20 = 320 and the bone stays.
        EXPECT_FLOAT_EQ(dog.Experience(), c.experience + c.reward);
    }
}

TEST_F(TricksTest, AtItsLevelATrickWithoutItsItemCannotBeDone) {
    game::Pet& dog = AwakeDog(0, 100);
    // Availability looks at the level, usability also at the item: 100 experience is enough for
    // level 2, but no bone was given.
    EXPECT_TRUE(Trick("dog_jump").IsAvailable(dog));
    EXPECT_FALSE(Trick("dog_jump").IsUsable(dog));
}

TEST_F(TricksTest, AStateTrickRewardsOnlyWhenTheTreeIsDoneAndOnce) {
    game::Pet& dog = AwakeDog(0);
    const game::PetAction& sit = Trick("dog_sit");
    dog.SetEnergy(50);
    const float experience = dog.Experience();
    sit.Perform(dog);
    Frames(1);
    EXPECT_FALSE(Tappable(dog));
    // One frame has run since Perform, so the 60-second countdown is short by exactly that frame.
    EXPECT_NEAR(dog.GetActionCountdown(sit.GUID()), 60.0f - FRAME_SECONDS, 1e-3f) << "the countdown starts at once";
    EXPECT_EQ(dog.Experience(), experience);
    const engine::BehaviorTree& tree = *dog.BehaviorTree();
    EXPECT_EQ(*tree.GetVariableValue<std::string>("WaitForState"), "Sit");
    EXPECT_EQ(*tree.GetVariableValue<game::PetState>("TrickState"), game::PetState::SIT);
    EXPECT_FLOAT_EQ(*tree.GetVariableValue<float>("StateDuration"), 10.0f) << "the level-1 entry";

    Complete(dog);
    // The repeated completion must add nothing; the checks below allow for a single reward.
    Complete(dog);
    EXPECT_TRUE(Tappable(dog));
    EXPECT_FLOAT_EQ(dog.Experience(), experience + sit.Experience());
    EXPECT_NEAR(dog.Energy(), 50.0f + sit.Energy(), 0.05f);
}

TEST_F(TricksTest, AnItemGoneBeforeTheTrickEndsIsNotTakenAndThePlainRewardIsGiven) {
    game::Pet& dog = AwakeDog(0);  // level 1: lying down wants a treat
    const game::PetAction& lay = Trick("dog_lay");
    Give(TREAT);
    ASSERT_TRUE(lay.IsUsable(dog));
    lay.Perform(dog);
    Frames(1);
    Inventory().DestroyItem(Data(TREAT));  // eaten from the hot bar meanwhile
    Complete(dog);
    EXPECT_FLOAT_EQ(dog.Experience(), static_cast<float>(lay.Experience()));
}

TEST_F(TricksTest, ACompletionThatNeverComesLeavesThePetTappableAgain) {
    // Two ways to miss a completion: one dog's tree is switched off, the other's callback is
    // simply not called in time.
    game::Pet& stopped = AwakeDog(0);
    game::Pet& waiting = AwakeDog(1);
    Trick("dog_sit").Perform(stopped);
    Trick("dog_speak").Perform(waiting);
    Frames(1);
    ASSERT_FALSE(Tappable(stopped));
    ASSERT_FALSE(Tappable(waiting));

    stopped.BehaviorTree()->DisableBehavior();
    Frames(1);
    EXPECT_TRUE(Tappable(stopped)) << "its tree no longer plays the trick";

    Seconds(game::Pet::TRICK_WAIT_LIMIT - 1.0f);
    EXPECT_FALSE(Tappable(waiting));
    // The wait stood one second short of the limit, so another 1.5 seconds carries it past.
    Seconds(1.5f);
    EXPECT_TRUE(Tappable(waiting));
    const float experience = waiting.Experience();
    Complete(waiting);
    EXPECT_GT(waiting.Experience(), experience) << "a late completion still rewards the trick";
}

TEST_F(TricksTest, ACountdownBlocksTheTrickOnThatPetOnlyAndZeroBlocksNothing) {
    game::Pet& first = AwakeDog(0);
    game::Pet& second = AwakeDog(1);
    const game::PetAction& sit = Trick("dog_sit");
    sit.Perform(first);
    Frames(1);
    Complete(first);
    EXPECT_FALSE(sit.IsUsable(first));
    EXPECT_TRUE(sit.IsUsable(second));
    ASSERT_EQ(first.ToPetSave().CountdownSaves.size(), 1u);
    EXPECT_EQ(first.ToPetSave().CountdownSaves[0].GUID, sit.GUID());
    // The countdown is 60 seconds: 59.5 keeps the trick blocked, and 0.6 more makes 60.1 and frees
    // it.
    Seconds(59.5f);
    EXPECT_FALSE(sit.IsUsable(first));
    Seconds(0.6f);
    EXPECT_TRUE(sit.IsUsable(first));

    const game::PetAction& stay = Trick("dog_stay");
    ASSERT_EQ(stay.Countdown(), 0.0f);
    // The last test shows that dog_stay is offered in the FOLLOW state, so the dog is put there
    // first.
    second.SetPetState(game::PetState::FOLLOW);
    stay.Perform(second);
    EXPECT_EQ(second.GetActionCountdown(stay.GUID()), 0.0f);
    EXPECT_TRUE(stay.IsUsable(second));
}

TEST_F(TricksTest, ThePetIsOfferedTheTricksOfItsState) {
    game::Pet& dog = AwakeDog(0);
    const auto paths = [](const std::vector<const game::PetAction*>& tricks) {
        std::vector<std::string> found;
        for (const game::PetAction* trick : tricks) found.push_back(trick->Path());
        return found;
    };
    // The vectors are compared element by element, so the order of the offered tricks counts as
    // well.
    EXPECT_EQ(paths(dog.GetStateActions()),
              (std::vector<std::string>{"defs/tricks/dog_sit.json", "defs/tricks/dog_lay.json"}));
    EXPECT_EQ(paths(dog.GetActions()), (std::vector<std::string>{"defs/tricks/dog_follow.json", "defs/tricks/dog_speak.json",
                                                                "defs/tricks/dog_jump.json"}));
    Trick("dog_follow").Perform(dog);
    // No frame runs after Perform, so the state and the tree variable must both be set within that
    // call.
    EXPECT_EQ(dog.PetState(), game::PetState::FOLLOW);
    EXPECT_FLOAT_EQ(*dog.BehaviorTree()->GetVariableValue<float>("TargetDistance"), 2.6f) << "the level-1 distance";
    EXPECT_EQ(paths(dog.GetStateActions()), (std::vector<std::string>{"defs/tricks/dog_stay.json"}));
    EXPECT_TRUE(dog.GetActions().empty());
}

}  // namespace
