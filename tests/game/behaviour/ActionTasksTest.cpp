/*
 * Runs single behaviour tasks on live pets and checks the tree's status, its active branch and
 * what the task did to the pet. A test adopts a pet, lets it settle, gives it a small JSON tree,
 * binds the shared variables and then advances frames. Binding comes after Give and before the
 * first frame, since that frame is the tree's first tick. Many trees end in a named Idle, which
 * shows up in the active branch once the tasks before it in the Sequence have succeeded.
 */
#include "tests/game/behaviour/BehaviourTest.h"

#include "engine/bt/TreeCallback.h"
#include "engine/physics/Collider.h"
#include "game/pets/FlyMovement.h"
#include "game/pets/Parrot.h"
#include "game/pets/presentation/ParticleController.h"
#include "game/world/items/hamster/HamsterCageItem.h"

#include <algorithm>
#include <any>
#include <span>
#include <stdexcept>

using namespace behaviour_test;
using engine::TaskStatus;

namespace {

class ActionTasksTest : public BehaviourTest {
protected:
    // Settling puts the dog at rest on an idle tree, so what a test measures afterwards comes from
    // the tree it gives next.
    game::Pet& Dog() {
        game::Pet& dog = Adopt(0, pets_test::LABRADOR);
        Settle(dog);
        return dog;
    }
    // Gives the pet the tree and lets it tick once.
    TaskStatus TickOnce(game::Pet& pet, engine::BehaviorTreeAsset* tree) {
        Give(pet, tree);
        Frames(1);
        // The tick has already happened when the caller gets control back, so this helper suits
        // trees whose variables may stay unbound. A tree that needs a value bound has to spell out
        // Give, SetVariableValue and Frames instead.
        return pet.BehaviorTree()->ExecutionStatus();
    }
};

TEST_F(ActionTasksTest, WithinTargetDistanceNeedsToBeStrictlyNearer) {
    game::Pet& dog = Dog();
    struct Case {
        float required;
        bool toItself;
        TaskStatus expected;
    };
    // The distance from the dog to itself is 0, so a required distance of 0 fails (0 is not less
    // than 0) while 0.001 succeeds. The third case looks at a marker 5 units away with 2 required,
    // which fails.
    for (const Case& c : {Case{0.0f, true, TaskStatus::Failure}, Case{0.001f, true, TaskStatus::Success},
                          Case{2.0f, false, TaskStatus::Failure}}) {
        engine::BehaviorTreeAsset* tree = Tree(
            R"({"type": "WithinTargetDistance", "sharedPet": {"var": "Pet"}, "targetTransform": {"var": "Target"},
                "requiredDistance": )" + std::to_string(c.required) + "}",
            R"({"name": "Target", "type": "SharedTransform"})");
        // The tree goes in first because Target is set on the tree the pet is running; the task
        // doesn't look at it until the frame below.
        Give(dog, tree);
        engine::GameObject& far = Marker(dog.GetTransform().Position() + engine::Vector3{5, 0, 0});
        dog.BehaviorTree()->SetVariableValue("Target", c.toItself ? &dog.GetTransform() : &far.GetTransform());
        Frames(1);
        EXPECT_EQ(dog.BehaviorTree()->ExecutionStatus(), c.expected) << c.required;
    }
}

TEST_F(ActionTasksTest, EnergyWaitEndsAtTheThresholdOrWhenItsTimeIsUp) {
    game::Pet& dog = Dog();
    // The Sequence moves on to Done only when EnergyWait succeeds, so the name found in the active
    // branch tells whether the wait is over. The single frame is enough for a wait that ends at
    // once to reach Done.
    const auto give = [&](int waitEnergy) {
        Give(dog, Tree(R"({"type": "Sequence", "children": [
                            {"type": "EnergyWait", "pet": {"var": "Pet"}, "waitTime": 1, "waitEnergy": )" +
                       std::to_string(waitEnergy) + R"(}, {"type": "Idle", "name": "Done"}]})"));
        Frames(1);
    };
    dog.SetEnergy(80.0f);
    // Energy 80 against a threshold of 80 must end the wait in the first frame, so reaching the
    // threshold counts as well as passing it.
    give(80);
    EXPECT_NE(Branch(dog).find("Done"), std::string::npos) << "energy exactly at the threshold: " << Branch(dog);
    // With energy set to 80 and 100 wanted, the threshold is out of reach and only the one second
    // limit can end this wait. One frame plus 0.9 s leaves it running, and another 0.2 s carries
    // it past the limit.
    give(100);
    EXPECT_NE(Branch(dog).find("EnergyWait"), std::string::npos) << "the default wants a full pet";
    Seconds(0.9f);
    EXPECT_NE(Branch(dog).find("EnergyWait"), std::string::npos);
    Seconds(0.2f);
    EXPECT_NE(Branch(dog).find("Done"), std::string::npos) << "the wait time is up";
}

// One unit up and one across: the arc's height is the rise times 0.2 over the pet's scale.
TEST_F(ActionTasksTest, APuppyJumpsHigherThanAnAdultAndLandsWithTheCollidersTheTreeAsksFor) {
    struct Case {
        bool adult;
        bool restore;
    };
    // Index 0 holds the puppy's peak and index 1 the adult's; the checks after the loop rely on
    // that order.
    float peaks[2] = {0, 0};
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        game::Pet& dog = Adopt(c.adult ? 1 : 0, pets_test::LABRADOR, c.adult ? "Old" : "Young");
        // The experience has to be added before settling, and the assertion below confirms the pet
        // has the intended age, because the expected arc depends on it.
        if (c.adult) dog.IncreaseExperience(100000.0f, true);
        Settle(dog);
        ASSERT_EQ(dog.IsPuppy(), !c.adult);
        // One flag drives both the collider and the agent setting, so the puppy is to land with
        // both off and the adult with both on.
        const std::string restore = c.restore ? "true" : "false";
        engine::BehaviorTreeAsset* tree = Tree(
            R"({"type": "Sequence", "children": [
                {"type": "PetJump", "sharedPet": {"var": "Pet"}, "transformTarget": {"var": "Target"}, "jumpWaitTime": 0,
                 "jumpUpCurve": [[0, 0], [1, 1]], "jumpDownCurve": [[0, 0], [1, 1]],
                 "isEnablePetCollider": )" + restore + R"(, "isEnableNavMeshAgent": )" + restore + R"(},
                {"type": "Idle"}]})",
            R"({"name": "Target", "type": "SharedTransform"})");
        Give(dog, tree);
        const engine::Vector3 start = dog.GetTransform().Position();
        dog.BehaviorTree()->SetVariableValue("Target", &Marker(start + engine::Vector3{1, 1, 0}).GetTransform());
        // The arc is measured above the straight line from the start to the target.
        float arc = 0.0f;
        // Frames are sampled one by one because the peak lies somewhere in mid-jump and would be
        // missed by looking only at the landing.
        for (int frame = 0; frame < 70; ++frame) {
            Frames(1);
            const engine::Vector3 at = dog.GetTransform().Position();
            // The target is 1 across in x and 1 up, so the straight line rises as much as it
            // advances. A pet 0.5 across and 0.7 up is therefore 0.2 above the line. Another
            // target offset would need a different slope here.
            arc = std::max(arc, at.y - (start.y + (at.x - start.x)));
        }
        peaks[c.adult ? 1 : 0] = arc;
        // The tree rests in Idle after the jump, so these two states are what PetJump left behind.
        EXPECT_EQ(dog.Owner().GetComponent<engine::Collider>()->Enabled(), c.restore);
        EXPECT_EQ(dog.NavMeshAgent()->Enabled(), c.restore);
    }
    // The rise is 1, so a puppy at scale 0.6 peaks at 0.2 / 0.6, about 0.33, and an adult at scale
    // 1 peaks at 0.2.
    EXPECT_NEAR(peaks[0], 0.2f / 0.6f, 0.02f);
    EXPECT_NEAR(peaks[1], 0.2f, 0.02f);
}

TEST_F(ActionTasksTest, PetRotateTowardsTurnsOnlyAStandingPet) {
    game::Pet& dog = Dog();
    const auto tree = [&] {
        return Tree(R"({"type": "PetRotateTowards", "pet": {"var": "Pet"}, "target": {"var": "Target"},
                       "maxLookAtRotationDelta": 10})",
                    R"({"name": "Target", "type": "SharedTransform"})");
    };
    // A marker straight to the right is 90 degrees away from where the dog faces, which gives the
    // turn a known length.
    engine::GameObject& beside = Marker(dog.GetTransform().Position() + dog.GetTransform().Right() * 3.0f);
    for (const game::PetState state :
         {game::PetState::SIT, game::PetState::LAY, game::PetState::LEASH, game::PetState::FOLLOW}) {
        // The state is set before the tree starts, so the task sees it on its first tick. Each
        // pass gets a fresh tree and has to bind Target again.
        dog.SetPetState(state);
        Give(dog, tree());
        dog.BehaviorTree()->SetVariableValue("Target", &beside.GetTransform());
        Frames(1);
        EXPECT_EQ(dog.BehaviorTree()->ExecutionStatus(), TaskStatus::Failure) << static_cast<int>(state);
    }
    dog.SetPetState(game::PetState::STAND);
    Give(dog, tree());
    dog.BehaviorTree()->SetVariableValue("Target", &beside.GetTransform());
    Frames(1);
    EXPECT_EQ(dog.BehaviorTree()->ExecutionStatus(), TaskStatus::Running);
    // At 10 degrees a tick, 90 degrees take nine ticks. One has run already and these ten make
    // eleven, so the turn has time to finish.
    Frames(10);
    EXPECT_EQ(dog.BehaviorTree()->ExecutionStatus(), TaskStatus::Success) << "a quarter turn at 10 degrees a tick";
    const engine::Vector3 toTarget = (beside.GetTransform().Position() - dog.GetTransform().Position()).Normalized();
    // A dot product above 0.99 means the dog faces within about 8 degrees of the target.
    EXPECT_GT(engine::Vector3::Dot(dog.GetTransform().Forward(), toTarget), 0.99f);
}

TEST_F(ActionTasksTest, CallbackPassesTheParametersUpToTheFirstUnboundOneAndFailsWhenTheCallbackThrows) {
    game::Pet& dog = Dog();
    engine::BehaviorTreeAsset* tree =
        Tree(R"({"type": "Callback", "action": {"var": "Done"}, "parameter1": {"var": "First"}, "parameter3": {"var": "Third"}})",
             R"({"name": "Done", "type": "SharedAction"}, {"name": "First", "type": "SharedInt", "value": 1},
                {"name": "Third", "type": "SharedInt", "value": 3})");
    std::vector<int> received;
    Give(dog, tree);
    // The callback writes to the local vector by reference, so the vector has to outlive the
    // frames in which the tree may call it. The any_cast throws if a value is not exactly an int.
    dog.BehaviorTree()->SetVariableValue("Done", engine::TreeCallback([&](std::span<const std::any> values) {
                                             for (const std::any& value : values) received.push_back(std::any_cast<int>(value));
                                         }));
    Frames(1);
    EXPECT_EQ(dog.BehaviorTree()->ExecutionStatus(), TaskStatus::Success);
    // Comparing the whole vector also shows that the callback ran exactly once in that frame.
    EXPECT_EQ(received, std::vector<int>{1});

    // No new Give is needed: the tree that succeeded in the last frame runs again in the next one
    // and picks up the replaced callback. The exception has to become a Failure status and not
    // escape from Frames.
    dog.BehaviorTree()->SetVariableValue(
        "Done", engine::TreeCallback([](std::span<const std::any>) { throw std::runtime_error("the trick is gone"); }));
    Frames(1);
    EXPECT_EQ(dog.BehaviorTree()->ExecutionStatus(), TaskStatus::Failure);
}

}  // namespace

namespace {

// A hamster in its cage walks to the part asked for and uses it; a kind no cage has, or a dog
// in the hamster's place, fails without stopping the frame.
TEST_F(ActionTasksTest, TheHamsterFindsAndUsesThePartsOfItsCage) {
    auto& hamster = static_cast<game::Hamster&>(Adopt(0, pets_test::HAMSTER));
    Settle(hamster);
    game::HamsterCage& cage = MoveIntoACage(hamster);
    ASSERT_EQ(hamster.CurrentHamsterCage(), &cage);

    const std::string variables = R"({"name": "Part", "type": "SharedHamsterCageItem"}, {"name": "PartAt", "type": "SharedTransform"})";
    // The two tasks are linked through Part: the search writes the item it finds and the use task
    // reads it. If the search fails, the Sequence stops and nothing is used.
    const auto search = [&](int kind, bool use) {
        return Tree(R"({"type": "Sequence", "children": [
            {"type": "SearchHamsterCageItem", "speed": 1, "sharedPet": {"var": "Pet"}, "itemFound": {"var": "Part"},
             "targetTransform": {"var": "PartAt"}, "hamsterCageItemType": )" + std::to_string(kind) + R"(},
            {"type": "UseHamsterCageItem", "sharedItem": {"var": "Part"}, "sharedPet": {"var": "Pet"}, "isUse": )" +
                        (use ? "true" : "false") + R"(},
            {"type": "Idle", "name": "Using"}]})", variables);
    };
    game::HamsterCageItem* bottle = cage.GetItemByType(game::HamsterCageItemType::BOTTLE);
    ASSERT_NE(bottle, nullptr);
    Give(hamster, search(1, true));
    // Walking takes an unknown number of frames, so the loop stops as soon as Using is active and
    // gives up after 600. The check that follows prints the branch where the hamster got stuck.
    for (int frame = 0; frame < 600 && Branch(hamster).find("Using") == std::string::npos; ++frame) Frames(1);
    EXPECT_NE(Branch(hamster).find("Using"), std::string::npos) << Branch(hamster);
    EXPECT_EQ(hamster.BehaviorTree()->GetVariableValue<engine::Ref<game::HamsterCageItem>>("Part")->Get(), bottle);
    EXPECT_EQ(bottle->CurrentHamster(), &hamster);
    // The bottle is released here so that the last check of the test, that nobody uses it, speaks
    // about the dog alone.
    bottle->CancelUse(hamster);

    EXPECT_EQ(TickOnce(hamster, search(7, true)), TaskStatus::Failure) << "no such kind of part";

    game::Pet& dog = Adopt(1, pets_test::LABRADOR);
    Settle(dog);
    engine::BehaviorTreeAsset* dogUses = Tree(R"({"type": "UseHamsterCageItem", "sharedItem": {"var": "Part"},
                                                 "sharedPet": {"var": "Pet"}, "isUse": true})", variables);
    // The dog's tree has no search task; Part is bound to the bottle directly, so the failure
    // comes from the use task.
    Give(dog, dogUses);
    dog.BehaviorTree()->SetVariableValue("Part", engine::Ref<game::HamsterCageItem>(bottle));
    Frames(1);
    EXPECT_EQ(dog.BehaviorTree()->ExecutionStatus(), TaskStatus::Failure);
    EXPECT_EQ(bottle->CurrentHamster(), nullptr);
}

// The flight switch on a parrot, and its effects; neither acts without its animal.
TEST_F(ActionTasksTest, AParrotIsTakenUpAndShowsItsEffects) {
    auto& parrot = static_cast<game::Parrot&>(Adopt(0, "templates/pets/parrot.json"));
    Settle(parrot);
    ASSERT_NE(parrot.FlyMovement(), nullptr);
    const std::string variables = R"({"name": "Flight", "type": "SharedFlyMovement"})";
    Give(parrot, Tree(R"({"type": "Sequence", "children": [
        {"type": "ControlFlying", "SharedFlyMovement": {"var": "Flight"}, "IsFlying": true},
        {"type": "ShowParticle", "sharedPet": {"var": "Pet"}, "sharedParticleType": 0},
        {"type": "Idle", "name": "Up"}]})", variables));
    // Flight has to be bound before the first frame, because ControlFlying fails on an unbound
    // one, as the loop further down shows.
    parrot.BehaviorTree()->SetVariableValue("Flight", engine::Ref<game::FlyMovement>(parrot.FlyMovement()));
    Frames(2);
    // Reaching Up takes success from both the flight and the particle task.
    EXPECT_NE(Branch(parrot).find("Up"), std::string::npos) << Branch(parrot);
    EXPECT_TRUE(parrot.FlyMovement()->IsFlying());

    for (const char* task : {R"({"type": "ControlFlying", "SharedFlyMovement": {"var": "Flight"}, "IsFlying": false})",
                             R"({"type": "ShowParticle", "sharedPet": {"var": "Nobody"}})"}) {
        // TickOnce binds nothing, so Flight and Nobody are both empty in these trees. The new tree
        // doesn't inherit the Flight bound earlier.
        EXPECT_EQ(TickOnce(parrot, Tree(task, variables + R"(, {"name": "Nobody", "type": "SharedPet"})")), TaskStatus::Failure) << task;
    }
    EXPECT_TRUE(parrot.FlyMovement()->IsFlying()) << "an unbound flight is left alone";

    game::ParticleController& effects = *parrot.ParticleController();
    // A different effect is shown first and its object remembered, so that the poop effect can be
    // recognised by the change of object.
    effects.ShowParticle(game::ParticleType::PET_LOVE);
    engine::GameObject* love = effects.CurrentParticle();
    Give(parrot, Tree(R"({"type": "ShowPoopParticle", "sharedPet": {"var": "Pet"}})"));
    Frames(1);
    EXPECT_NE(effects.CurrentParticle(), love) << "the poop effect reaches the pet's particle set";
    // The comparison above would also hold for null, so this check rules out that the old effect
    // was merely removed.
    EXPECT_NE(effects.CurrentParticle(), nullptr);
}

}  // namespace
