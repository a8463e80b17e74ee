/*
 * Plays a hamster through its dealings with the ball, hoop, cage, other pets and carriers, and
 * checks both the objects and the behavior tree variables that mirror them. Each test adopts its
 * animals from templates, calls the interaction directly (a tap, a meeting, a pickup) and lets
 * frames run where the effect needs time. WorldInteract works as a toggle here: with a ball in the
 * player's hand it puts the hamster inside, and the next call gives the ball back. Two tests save,
 * restart the game and look everything up again, because the objects held before the restart
 * belong to the old world.
 */
#include "tests/game/species/SpeciesTest.h"

#include "game/pets/Cat.h"
#include "game/pets/Parrot.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/hamster/HamsterBall.h"
#include "game/world/items/hamster/HamsterCage.h"
#include "game/world/items/hamster/HamsterHoop.h"

#include <algorithm>
#include <string>

using species_test::SpeciesTest;

namespace {

class HamsterTest : public SpeciesTest {
protected:
    // Counts the entries in a fresh item save that carry this guid, so a lost ball gives 0 and a
    // duplicated one gives 2. The save is taken on each call, which lets a test compare the state
    // before and after a restart.
    int SavedBalls(const std::string& ballGuid) {
        const std::vector<game::ItemDataSave> saves = Hub().ItemController()->SavPlayerItems();
        return static_cast<int>(std::count_if(saves.begin(), saves.end(),
                                              [&](const game::ItemDataSave& s) { return s.ItemGuid == ballGuid; }));
    }
};

// The second WorldInteract undoes the first, so the closing expectations mirror the opening ones:
// hand, ball, hamster and tree variable must all change together.
TEST_F(HamsterTest, InItsBallAHamsterRollsAtTheBallsSpeedUntilThePlayerTakesTheBallBack) {
    game::Hamster& hamster = AdoptHamster();
    auto& ball = InHand<game::HamsterBall>(species_test::BALL);
    hamster.WorldInteract(Player());
    ASSERT_TRUE(hamster.InsideBall());
    EXPECT_EQ(ball.CurrentHamster(), &hamster);
    EXPECT_EQ(Player().HandItem(), nullptr);
    EXPECT_TRUE(ball.GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(TreeBool(hamster, "InsideBall"));
    EXPECT_FALSE(hamster.PetInteractionAvailable()) << "no other pet follows or chases it";

    // Both a tired and a full hamster must move at 2.0, which shows that the ball's speed replaces
    // the one derived from energy. Two frames pass after each change so that the speed is worked
    // out anew.
    for (const float energy : {10.0f, 100.0f}) {
        hamster.SetEnergy(energy);
        Frames(2);
        EXPECT_FLOAT_EQ(hamster.MovementSpeed(), 2.0f) << energy;
    }
    // Rolling earns experience with time: 0.2 over two seconds is 0.1 per second. Only the
    // difference is checked, so what was earned earlier does not matter.
    const float experience = hamster.Experience();
    Seconds(2.0f);
    EXPECT_NEAR(hamster.Experience() - experience, 0.2f, 0.01f);
    const engine::Vector3 gap = ball.GetTransform().Position() - hamster.GetTransform().Position();
    EXPECT_NEAR(gap.y, 0.13f, 1e-3f) << "the ball sits round the hamster";
    EXPECT_NEAR(std::hypot(gap.x, gap.z), 0.0f, 1e-3f);

    // The loop above left the energy at 100, so it is lowered again before the ball is taken away.
    // No frame runs between the tap and the speed checks: leaving the ball must itself bring back
    // the slower speed and hand it to the agent.
    hamster.SetEnergy(10.0f);
    hamster.SetTotalEnergy(0.1f);
    hamster.WorldInteract(Player());
    EXPECT_FLOAT_EQ(hamster.NavMeshAgent()->Speed(), hamster.MovementSpeed());
    EXPECT_LT(hamster.MovementSpeed(), 2.0f) << "tired again at 10 energy";
    EXPECT_FALSE(hamster.InsideBall());
    EXPECT_EQ(ball.CurrentHamster(), nullptr);
    EXPECT_EQ(Player().HandItem(), &ball);
    EXPECT_FALSE(TreeBool(hamster, "InsideBall"));
}

TEST_F(HamsterTest, TheRollingBallBelongsToTheWorldAndComesBackOnceAfterARestart) {
    game::Hamster& hamster = AdoptHamster();
    auto& ball = InHand<game::HamsterBall>(species_test::BALL);
    // The guid is copied because the ball object cannot be used after the restart; the string is
    // what identifies the ball in both worlds.
    const std::string guid = ball.ItemData()->ItemGuid();
    hamster.WorldInteract(Player());
    ASSERT_TRUE(hamster.InsideBall());
    EXPECT_TRUE(ball.GetTransform().IsChildOf(*Hub().ItemsContainer())) << "not under the player's hand, which outlives the world";
    EXPECT_EQ(SavedBalls(guid), 1);

    Hub().SaveBeforeQuit();
    Restart();
    Frames(2);
    EXPECT_EQ(SavedBalls(guid), 1) << "one ball, lying where it rolled";
}

TEST_F(HamsterTest, OtherKindsOfPetsAreEvadedInTurnExceptFromTheBall) {
    game::Hamster& hamster = AdoptHamster();
    game::Pet& dog = Adopt(1, pets_test::LABRADOR);
    game::Pet& cat = Adopt(2, pets_test::CAT);
    Frames(2);
    // Reads the tree variable afresh on each call and gives null both when the variable is missing
    // and when it refers to nothing.
    const auto evadePet = [&] {
        const engine::Ref<engine::GameObject>* value = hamster.BehaviorTree()->GetVariableValue<engine::Ref<engine::GameObject>>("EvadePet");
        return value ? value->Get() : nullptr;
    };
    // The latest arrival is the one evaded: the dog enters, then the cat, and the variable names
    // the cat while the list holds both. When the cat leaves, the dog still in the list takes its
    // place.
    hamster.PetInteractEnter(dog);
    hamster.PetInteractEnter(cat);
    EXPECT_TRUE(TreeBool(hamster, "HasNearbyPet"));
    EXPECT_EQ(evadePet(), &cat.Owner());
    EXPECT_EQ(hamster.PetEvadeList().size(), 2u);
    hamster.PetInteractExit(cat);
    EXPECT_EQ(evadePet(), &dog.Owner()) << "the first one left takes over";
    EXPECT_TRUE(TreeBool(hamster, "HasNearbyPet"));
    hamster.PetInteractExit(dog);
    EXPECT_FALSE(TreeBool(hamster, "HasNearbyPet"));
    EXPECT_EQ(evadePet(), nullptr);

    // Both pets have left, so the list is empty before the hamster enters the ball. The dog's new
    // approach would make it one entry long if the ball did not prevent that.
    InHand<game::HamsterBall>(species_test::BALL);
    hamster.WorldInteract(Player());
    hamster.PetInteractEnter(dog);
    EXPECT_TRUE(hamster.PetEvadeList().empty()) << "safe in the ball";
}

TEST_F(HamsterTest, APuppyFollowsAStandingAdultHamsterButNotOneInItsBall) {
    game::Hamster& puppy = AdoptHamster(0);
    auto& adult = static_cast<game::Hamster&>(Adopt(1, pets_test::HAMSTER));
    Frames(2);
    // The adult's tree is stopped before its posture is set, otherwise the tree could change STAND
    // before the puppy meets it. The experience turns it into an adult, leaving one puppy and one
    // adult of the same kind.
    StopTree(adult);
    adult.IncreaseExperience(1000.0f);
    ASSERT_FALSE(adult.IsPuppy());
    adult.SetPetState(game::PetState::STAND);
    puppy.SetPetState(game::PetState::STAND);

    InHand<game::HamsterBall>(species_test::BALL);
    adult.WorldInteract(Player());
    ASSERT_TRUE(adult.InsideBall());
    puppy.PetInteractEnter(adult);
    EXPECT_EQ(puppy.InteractionParent(), nullptr);

    // Takes the ball back, and then the same meeting is repeated. The ball is what differs between
    // the refusal above and the following below.
    adult.WorldInteract(Player());
    puppy.PetInteractEnter(adult);
    EXPECT_EQ(puppy.InteractionParent(), &adult);
    EXPECT_TRUE(TreeBool(puppy, "FollowPet"));
    EXPECT_TRUE(adult.PetEvadeList().empty() && puppy.PetEvadeList().empty()) << "hamsters do not evade each other";
}

TEST_F(HamsterTest, AHoopInUseTellsTheJumperWhereToLand) {
    game::Hamster& hamster = AdoptHamster();
    auto& hoop = Spawn<game::HamsterHoop>("templates/items/hamster_hoop.json", hamster.GetTransform().Position() + engine::Vector3(1, 0, 0));
    ASSERT_TRUE(hoop.CanUse());
    // Using the hoop does two things at once: it occupies the hoop, so CanUse turns false, and it
    // writes the hoop's EndPoint child into the hamster's Target variable. CancelUse frees the
    // hoop again.
    hoop.Use(hamster);
    EXPECT_FALSE(hoop.CanUse());
    const engine::TransformRef* target = hamster.BehaviorTree()->GetVariableValue<engine::TransformRef>("Target");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Get(), hoop.GetTransform().Find("EndPoint"));
    hoop.CancelUse(hamster);
    EXPECT_TRUE(hoop.CanUse());
}

TEST_F(HamsterTest, ACatCarriesItInItsMouthAndAParrotInItsPawsUntilItIsDropped) {
    game::Hamster& hamster = AdoptHamster();
    auto& cat = static_cast<game::Cat&>(Adopt(1, pets_test::CAT));
    auto& parrot = static_cast<game::Parrot&>(Adopt(2, species_test::PARROT));
    Frames(2);
    struct Case {
        game::Pet* carrier;
        bool isCat;
    };
    // The same hamster goes through both carriers, so the parrot's turn also depends on
    // OnPetDropped having restored everything after the cat's.
    for (const Case c : {Case{&cat, true}, Case{&parrot, false}}) {
        hamster.OnPetPickedUp(*c.carrier);
        EXPECT_EQ(hamster.GetTransform().Parent(), c.carrier->MountTransform());
        // Tapping, the agent and the tree are all off while it is carried, and all three must be
        // on again after the drop. A new switch for the carried state needs a check in both
        // groups.
        EXPECT_FALSE(IsTappable(hamster));
        EXPECT_FALSE(hamster.NavMeshAgent()->Enabled());
        EXPECT_FALSE(hamster.BehaviorTree()->IsRunning());
        EXPECT_TRUE(hamster.Animator()->GetBool("PickedUp"));
        const engine::Vector3 held = hamster.GetTransform().LocalPosition();
        // A puppy under a cat sits at the template's puppy offset; in a parrot's paws at the mount itself.
        EXPECT_EQ(held, c.isCat ? engine::Vector3(0, -0.04f, 0.02f) : engine::Vector3::Zero());
        Seconds(1.0f);
        EXPECT_EQ(hamster.GetTransform().Parent(), c.carrier->MountTransform()) << "it goes where its carrier goes";

        hamster.OnPetDropped();
        EXPECT_EQ(hamster.GetTransform().Parent(), Hub().PetsContainer());
        EXPECT_TRUE(IsTappable(hamster));
        EXPECT_TRUE(hamster.NavMeshAgent()->Enabled());
        EXPECT_TRUE(hamster.BehaviorTree()->IsRunning());
        EXPECT_FALSE(hamster.Animator()->GetBool("PickedUp"));
    }
}

TEST_F(HamsterTest, AHamsterReloadedNearItsCageGoesBackInAndCannotBeTapped) {
    game::Hamster& hamster = AdoptHamster();
    // The cages stand on opposite sides, 1.5 and 4.0 away, and are saved together with the
    // hamster's position.
    Spawn<game::HamsterCage>(species_test::CAGE, hamster.GetTransform().Position() + engine::Vector3(1.5f, 0, 0));
    Spawn<game::HamsterCage>(species_test::CAGE, hamster.GetTransform().Position() + engine::Vector3(-4.0f, 0, 0));
    Hub().SaveBeforeQuit();
    Restart();
    CompleteTutorial();
    Frames(5);
    // The pet is fetched by its slot, since the earlier reference belongs to the world before the
    // restart. The cast gives null if the slot is empty or holds another kind of pet, and the
    // assertion then ends the test.
    auto* reloaded = dynamic_cast<game::Hamster*>(Registry().PetAt(0));
    ASSERT_NE(reloaded, nullptr);
    game::HamsterCage* cage = reloaded->CurrentHamsterCage();
    ASSERT_NE(cage, nullptr) << "the cage 1.5 away takes it in";
    // The link is checked from both ends, as hamster and cage each keep a reference to the other.
    EXPECT_EQ(cage->CurrentHamster(), reloaded);
    EXPECT_TRUE(reloaded->IsBehaviorStarted());
    EXPECT_FALSE(IsTappable(*reloaded)) << "the tree's start leaves it as the cage left it";
    EXPECT_EQ(reloaded->NavMeshAgent()->AgentTypeName(), "Hamster");
}

}  // namespace
