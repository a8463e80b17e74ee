/*
 * Runs the behaviour trees that ship with the game on real pets and checks which branch each pet
 * ends up in. A test adopts a pet, lets it live for a second, then changes its needs, state or
 * tree variables, or sends its tree an event, and steps frames until the expected branch shows.
 * Many of them go on to check that the pet lets go again: it stands up, frees the item or gets its
 * agent back. One test also reads the tree files themselves.
 */
#include "tests/game/behaviour/BehaviourTest.h"

#include "engine/anim/Animator.h"
#include "engine/bt/TreeCallback.h"
#include "engine/physics/Collider.h"
#include "game/pets/FlyMovement.h"
#include "game/pets/Parrot.h"
#include "tests/platform/TempFolder.h"

#include <any>
#include <filesystem>
#include <functional>
#include <span>

using namespace behaviour_test;

namespace {

class ShippedTreesTest : public BehaviourTest {
protected:
    // Runs frames until the check holds or the seconds are up; whether it held.
    bool Within(float seconds, const std::function<bool()>& check) {
        // Counts 60 frames to the second, so 6 seconds allow 360 frames. A frame runs before each
        // check, so even a condition that holds already is first tested one frame later.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            Frames(1);
            if (check()) return true;
        }
        return false;
    }
    // Finds the name anywhere in the branch text and minds upper and lower case, so a short name
    // also matches inside a longer one.
    bool Runs(const game::Pet& pet, const std::string& branch) const { return Branch(pet).find(branch) != std::string::npos; }
};

// What a state trick and a trigger trick send, as the tricks send them.
TEST_F(ShippedTreesTest, BothTrickEventsRunToTheirCompletionCallbackOnTheDogAndTheCat) {
    struct Case {
        const char* prefab;
        const char* greeting;
    };
    int slot = 0;
    // Each pet gets its own slot, so the dog is still there while the cat is tested.
    for (const Case& c : {Case{pets_test::LABRADOR, "Special2"}, Case{pets_test::CAT, "Meowing"}}) {
        game::Pet& pet = Adopt(slot++, c.prefab);
        Seconds(1.0f);
        engine::BehaviorTree& tree = *pet.BehaviorTree();
        tree.SetVariableValue("StateDuration", 1.0f);

        int completions = 0;
        // Recorded inside the callback, because the pet has to be sitting still when the trick
        // completes and is back in STAND within 2 seconds after that.
        game::PetState stateAtCompletion = game::PetState::NONE;
        const engine::TreeCallback done = [&](std::span<const std::any>) {
            ++completions;
            stateAtCompletion = pet.PetState();
        };
        // The test sets the flag in place of the trick; it is the tree that has to clear it, which
        // is checked once the pet is up.
        pet.Animator()->SetBool("Sit", true);
        tree.SendEvent("StateAction", "Sit", game::PetState::SIT, done);
        EXPECT_TRUE(Within(6.0f, [&] { return completions > 0; })) << c.prefab << " sat down: " << Branch(pet);
        EXPECT_EQ(stateAtCompletion, game::PetState::SIT) << c.prefab;
        EXPECT_TRUE(Within(2.0f, [&] { return pet.PetState() == game::PetState::STAND; })) << c.prefab << " got up";
        EXPECT_FALSE(pet.Animator()->GetBool("Sit")) << c.prefab;

        tree.SendEvent("TriggerAction", c.greeting, "Greet", done);
        // The count carries on from the sit, so the greeting is done when it passes 1.
        EXPECT_TRUE(Within(9.0f, [&] { return completions > 1; })) << c.prefab << " greeted: " << Branch(pet);
        EXPECT_EQ(completions, 2) << c.prefab << ": each trick completes once";
    }
}

// What the pets' code tells the tree, and the branch a player would then see the pet in.
TEST_F(ShippedTreesTest, EachThingThePetIsToldLeadsToItsBranch) {
    struct Case {
        const char* prefab;
        const char* variable;  // a bool set true; null for a state
        game::PetState state;
        const char* branch;
    };
    const Case cases[] = {
        {pets_test::LABRADOR, "Interacting", game::PetState::STAND, "Tapped"},
        {pets_test::LABRADOR, nullptr, game::PetState::LEASH, "Leashed"},
        {pets_test::LABRADOR, nullptr, game::PetState::FOLLOW, "FollowPlayer"},
        {pets_test::LABRADOR, "FollowPlayer", game::PetState::STAND, "WantsToy"},
        {pets_test::LABRADOR, "FollowPet", game::PetState::STAND, "FollowPet"},
        {pets_test::LABRADOR, "IsPlaying", game::PetState::STAND, "Fetch"},
        {pets_test::LABRADOR, "IsSearching", game::PetState::STAND, "Treat"},
        {pets_test::CAT, "HasNearbyPet", game::PetState::STAND, "Evade"},
        {pets_test::CAT, "IsLaserPointer", game::PetState::STAND, "LaserPointer"},
        {pets_test::CAT, "IsPlaying", game::PetState::STAND, "Play"},
    };
    game::Pet& dog = Adopt(0, pets_test::LABRADOR);
    game::Pet& cat = Adopt(1, pets_test::CAT);
    PetItem(TREAT, dog.GetTransform().Position() + engine::Vector3{0, 0, 4});  // something to sniff out
    Seconds(1.0f);
    for (const Case& c : cases) {
        game::Pet& pet = c.prefab == pets_test::CAT ? cat : dog;
        engine::BehaviorTree& tree = *pet.BehaviorTree();
        // A fresh marker 3 units from where the pet stands now, since earlier cases may have moved
        // it. Both target variables point to it in every case, whether or not the branch reads
        // them.
        engine::GameObject& somewhere = Marker(OnMesh(pet.GetTransform().Position() + engine::Vector3{3, 0, 0}));
        tree.SetVariableValue("Target", &somewhere.GetTransform());
        tree.SetVariableValue("FollowPetTransform", &somewhere.GetTransform());
        // Far longer than the two frames each case runs, so a follow branch cannot time out before
        // it is checked.
        tree.SetVariableValue("FollowDuration", 10.0f);
        pet.SetPetState(c.state);
        if (c.variable) tree.SetVariableValue(c.variable, true);
        Frames(2);
        EXPECT_TRUE(Runs(pet, c.branch)) << c.branch << ": " << Branch(pet);
        // Flag and state go back before the restart; otherwise the restarted tree would enter the
        // same branch again and the next case for this pet would start from there.
        if (c.variable) tree.SetVariableValue(c.variable, false);
        pet.SetPetState(game::PetState::STAND);
        tree.Restart();
        Frames(1);
    }
}

TEST_F(ShippedTreesTest, GrowingUpStopsWhatThePetDoesForAMoment) {
    game::Pet& dog = Adopt(0, pets_test::LABRADOR);
    Seconds(1.0f);
    dog.BehaviorTree()->SendEvent("GrowUp");
    Frames(1);
    EXPECT_TRUE(Runs(dog, "GrowUp")) << Branch(dog);
    // Only the end of the GrowUp branch is awaited; which branch follows does not matter.
    EXPECT_TRUE(Within(4.0f, [&] { return !Runs(dog, "GrowUp"); })) << "and goes on living";
}

TEST_F(ShippedTreesTest, AHungryDogGoesToItsBowlAndATiredOneToItsBed) {
    struct Case {
        float food;
        float energy;
        const char* item;
        const char* branch;
    };
    int slot = 0;
    // Just one need is low in each case, so the other cannot draw the dog elsewhere: food 30 with
    // energy 100 for the bowl, and the reverse for the bed.
    for (const Case& c : {Case{30, 100, DOG_BOWL, "Eat"}, Case{100, 30, "defs/items/dog_bed.json", "InBed"}}) {
        game::Pet& dog = Adopt(slot++, pets_test::LABRADOR);
        dog.SetFood(c.food);
        dog.SetEnergy(c.energy);
        const game::Item& item = PetFurniture(c.item, dog.GetTransform().Position() + engine::Vector3{4, 0, 4});
        // Both have to hold in the same frame: the branch runs and the item is taken.
        EXPECT_TRUE(Within(30.0f, [&] { return Runs(dog, c.branch) && !item.CanUse(); })) << c.item << ": " << Branch(dog);
        // The item was placed about 5.7 away on the flat (4 along each axis), so being within 1.5
        // shows that the dog walked there.
        EXPECT_LT(Flat(dog.GetTransform().Position(), item.GetTransform().Position()), 1.5f) << c.item;
        // With both needs filled nothing keeps the dog at the item, and it has to become usable
        // again.
        dog.SetFood(100);
        dog.SetEnergy(100);
        EXPECT_TRUE(Within(40.0f, [&] { return item.CanUse(); })) << c.item << " is let go once done";
    }
}

// Every jump of the shipped trees lands with the pet's collider and agent back on; the cat's
// play jump shows it.
TEST_F(ShippedTreesTest, NoShippedJumpLeavesThePetWithoutItsColliderOrAgent) {
    int jumps = 0;
    // A std::function, because the lambda calls itself. It goes through objects and arrays alike,
    // so a jump counts however deep it is nested.
    const std::function<void(const nlohmann::json&)> check = [&](const nlohmann::json& node) {
        if (node.is_object() && node.value("type", "") == "PetJump") {
            ++jumps;
            // A flag left out reads as false and fails, so each jump has to set both explicitly.
            EXPECT_EQ(node.value("isEnablePetCollider", false), true) << node.dump();
            EXPECT_EQ(node.value("isEnableNavMeshAgent", false), true) << node.dump();
        }
        if (node.is_structured()) {
            for (const auto& child : node) check(child);
        }
    };
    const std::filesystem::path trees = std::filesystem::path(testing_support::ShippedContentRoot()) / "trees";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(trees)) {
        if (entry.path().extension() == ".json") check(nlohmann::json::parse(platform::test::ReadText(entry.path())));
    }
    // Without this the test would pass with no jump checked at all.
    EXPECT_GT(jumps, 0);

    game::Pet& cat = Adopt(0, pets_test::CAT);
    Seconds(1.0f);
    engine::GameObject& other = Marker(OnMesh(cat.GetTransform().Position() + engine::Vector3{1.5f, 0, 0}));
    engine::BehaviorTree& tree = *cat.BehaviorTree();
    tree.SetVariableValue("FollowPetTransform", &other.GetTransform());
    tree.SetVariableValue("FollowPet", true);
    tree.SetVariableValue("PlayingJump", true);
    // The agent must first be seen switched off; otherwise the checks below would also pass for a
    // cat that never jumped.
    EXPECT_TRUE(Within(1.0f, [&] { return !cat.NavMeshAgent()->Enabled(); })) << "in the air: " << Branch(cat);
    // The tree itself has to set PlayingJump back to false, and the branch must be over, before
    // agent and collider are looked at.
    EXPECT_TRUE(Within(3.0f, [&] { return *tree.GetVariableValue<bool>("PlayingJump") == false && !Runs(cat, "PlayJump"); }));
    EXPECT_TRUE(cat.NavMeshAgent()->Enabled());
    EXPECT_TRUE(cat.Owner().GetComponent<engine::Collider>()->Enabled());
}

// The parrot comes down to rest and goes up again to roam; a hungry hamster in its cage drinks
// from the bottle.
TEST_F(ShippedTreesTest, AParrotLandsToRestAndAHamsterInItsCageDrinks) {
    auto& parrot = static_cast<game::Parrot&>(Adopt(0, "templates/pets/parrot.json"));
    Seconds(1.0f);
    ASSERT_NE(parrot.FlyMovement(), nullptr);
    EXPECT_TRUE(parrot.FlyMovement()->IsFlying()) << Branch(parrot);
    parrot.SetEnergy(5);
    // Branch and flight are tested together, because the parrot may still be in the air when Rest
    // begins.
    EXPECT_TRUE(Within(3.0f, [&] { return Runs(parrot, "Rest") && !parrot.FlyMovement()->IsFlying(); })) << Branch(parrot);
    parrot.SetEnergy(100);
    EXPECT_TRUE(Within(30.0f, [&] { return Runs(parrot, "Roam") && parrot.FlyMovement()->IsFlying(); })) << Branch(parrot);

    auto& hamster = static_cast<game::Hamster&>(Adopt(1, pets_test::HAMSTER));
    Seconds(1.0f);
    game::HamsterCage& cage = MoveIntoACage(hamster);
    cage.SetCurrentAmount(3);
    hamster.SetFood(20);
    EXPECT_TRUE(Within(10.0f, [&] { return Runs(hamster, "Drinking"); })) << Branch(hamster);
    // Within stops at the first frame that shows Drinking, so the food has to rise above 20 and
    // the bottle fall below 3 by that very frame.
    EXPECT_GT(hamster.Food(), 20.0f);
    EXPECT_LT(cage.CurrentAmount(), 3);
}

}  // namespace
