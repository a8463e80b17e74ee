/*
 * Checks what dogs, cats and hamsters do when they meet: chase, follow, evade, play jump, carry or
 * ignore. The fixture switches the contact triggers off, so the tests call the meeting methods
 * themselves and then read the outcome from the pets' links, lists and behavior tree variables.
 * Where chance decides, NextDraw seeds the random source shortly before the meeting, because a
 * draw made in between would use up the prepared value. Whether a pet counts as grown is set
 * through its experience.
 */
#include "tests/game/pets/AwakePetsTest.h"

#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "game/pets/PetInteraction.h"
#include "game/pets/Cat.h"
#include "game/pets/Dog.h"
#include "game/pets/Hamster.h"
#include "game/world/Player.h"

using DogsAndCatsTest = pets_test::AwakePetsTest;

namespace {

// A second dog breed, since AwakeDog adopts labradors and the breed rule needs two.
constexpr const char* BEAGLE = "templates/pets/dog_beagle.json";
constexpr float ADULT_DOG = 100;  // level 2
constexpr float ADULT_CAT = 120;

// Moves a pet up or down in age without waiting for a frame: UpdateAdult brings the pet's grown or
// young state in line with the value just set. The chase cases need the way down as well, when the
// dog goes from 100 back to 0.
void SetExperience(game::Pet& pet, float experience) {
    pet.SetExperience(experience);
    pet.UpdateAdult();
}

TEST_F(DogsAndCatsTest, ADogChasesAStandingCatByChanceButAGrownDogNeverAKitten) {
    struct Case {
        bool adultDog, adultCat, catSits, drawBelow;
        float chase;  // seconds, 0 for none
    };
    // A grown dog chases for 8 seconds, a puppy for 4. Cases 1, 4 and 5 each change one thing in
    // case 0 (the draw, the cat's age, its sitting), and that one change is enough to call the
    // chase off.
    const Case cases[] = {
        {true, true, false, true, 8},  {true, true, false, false, 0}, {false, true, false, true, 4},
        {false, false, false, true, 4}, {true, false, false, true, 0}, {true, true, true, true, 0},
    };
    game::Pet& dog = AwakeDog(0);
    game::Pet& cat = AwakePet(1, pets_test::CAT);
    int n = 0;
    for (const Case& c : cases) {
        SetExperience(dog, c.adultDog ? ADULT_DOG : 0);
        SetExperience(cat, c.adultCat ? ADULT_CAT : 0);
        cat.SetPetState(c.catSits ? game::PetState::SIT : game::PetState::STAND);
        // Comes after the changes of age and state, so that the prepared draw is still unused when
        // the meeting asks for its 0.25 chance.
        NextDraw(c.drawBelow, 0.25f);
        dog.PetInteractEnter(cat);
        EXPECT_EQ(dog.InteractionParent(), c.chase > 0 ? &cat : nullptr) << "case " << n;
        if (c.chase > 0) {
            EXPECT_TRUE(Variable<bool>(dog, "IsAggressive")) << "case " << n;
            EXPECT_FLOAT_EQ(Variable<float>(dog, "FollowDuration"), c.chase) << "case " << n;
            // Frees the dog for the next case; a parent left over from this one would spoil the
            // check that no chase began.
            dog.StopPetInteraction();
            EXPECT_FALSE(Variable<bool>(dog, "IsAggressive")) << "the chase over, case " << n;
        }
        ++n;
    }
}

// The beagle comes first because its refusal leaves the puppy without a parent, so the link found
// afterwards can only stem from the labrador. Both grown dogs have the same experience, which
// leaves the breed as the difference.
TEST_F(DogsAndCatsTest, APuppyFollowsAGrownDogOfItsOwnBreedOnly) {
    game::Pet& puppy = AwakeDog(0);
    game::Pet& beagle = AwakePet(1, BEAGLE, ADULT_DOG);
    game::Pet& labrador = AwakeDog(2, ADULT_DOG);
    puppy.PetInteractEnter(beagle);
    EXPECT_EQ(puppy.InteractionParent(), nullptr);
    puppy.PetInteractEnter(labrador);
    EXPECT_EQ(puppy.InteractionParent(), &labrador);
    EXPECT_FLOAT_EQ(Variable<float>(puppy, "FollowDuration"), 30.0f);
    labrador.PetInteractEnter(puppy);
    EXPECT_EQ(labrador.InteractionParent(), nullptr) << "a grown dog does not follow a puppy";
}

TEST_F(DogsAndCatsTest, DogsNearAStickPlayerFollowItWhileItHasRoom) {
    auto& playing = static_cast<game::Dog&>(AwakeDog(0, ADULT_DOG));
    auto& first = static_cast<game::Dog&>(AwakeDog(1, ADULT_DOG));
    auto& second = static_cast<game::Dog&>(AwakeDog(2, ADULT_DOG));
    auto& late = static_cast<game::Dog&>(AwakeDog(3, ADULT_DOG));
    // No frame runs after this, so the dogs are still one unit from the player when the stick
    // action reaches them.
    for (game::Dog* dog : {&first, &second, &late}) {
        dog->GetTransform().SetPosition(playing.GetTransform().Position() + engine::Vector3(1, 0, 0));
    }
    first.OnStickPlayAction(&playing);
    second.OnStickPlayAction(&playing);
    EXPECT_EQ(first.InteractionParent(), &playing);
    EXPECT_EQ(second.InteractionParent(), &playing);
    playing.AddInteractionChild(first);  // the stick's own followers fill the last places
    playing.AddInteractionChild(second);
    // Guards the last check: with a place still free, a refusal of the late dog would say nothing
    // about the limit.
    ASSERT_TRUE(playing.HasMaximalChildren());
    late.OnStickPlayAction(&playing);
    EXPECT_EQ(late.InteractionParent(), nullptr);
}

// Ending the leader's links has to empty its list while clearing the parent of just those
// followers that still point back to it. The stray is listed with the leader but has the other dog
// as parent, so it leaves the list and keeps its link.
TEST_F(DogsAndCatsTest, EndingTheLinksReturnsEvenWhenAFollowerFollowsAnotherPet) {
    game::Pet& leader = AwakeDog(0, ADULT_DOG);
    game::Pet& follower = AwakeDog(1);
    game::Pet& stray = AwakeDog(2);
    game::Pet& other = AwakeDog(3, ADULT_DOG);
    follower.FollowPet(leader, 30);
    stray.FollowPet(other, 30);
    leader.AddInteractionChild(stray);  // listed here, yet following another dog
    leader.StopPetInteraction();
    EXPECT_TRUE(leader.InteractionChildren().empty());
    EXPECT_EQ(follower.InteractionParent(), nullptr);
    EXPECT_EQ(stray.InteractionParent(), &other) << "its own link is not ours to end";
    EXPECT_FALSE(Variable<bool>(follower, "FollowPet"));
}

// The evade list keeps the order of meeting, and its front is the dog being evaded. Traced through
// the test it reads [first, second], then [second] once the first leaves, [second, gone], [gone],
// and finally nothing.
TEST_F(DogsAndCatsTest, ACatEvadesTheFirstDogThenTheNextAndNeverOneTwice) {
    auto& cat = static_cast<game::Cat&>(AwakePet(0, pets_test::CAT));
    game::Pet& first = AwakeDog(1);
    game::Pet& second = AwakeDog(2);
    game::Pet& gone = AwakeDog(3);
    cat.PetInteractEnter(first);
    cat.PetInteractEnter(second);
    // A repeated enter must neither add a second entry nor move the dog to the back; a duplicate
    // would outlive the single exit below.
    cat.PetInteractEnter(first);  // the trigger fires again
    EXPECT_EQ(cat.PetEvadeList(), (std::vector<game::Pet*>{&first, &second}));
    EXPECT_EQ(cat.LastEvadePet(), &first);
    EXPECT_EQ(Variable<engine::Ref<engine::GameObject>>(cat, "EvadePet").Get(), &first.Owner());

    cat.PetInteractExit(first);
    EXPECT_EQ(cat.LastEvadePet(), &second);
    EXPECT_EQ(Variable<engine::Ref<engine::GameObject>>(cat, "EvadePet").Get(), &second.Owner());
    EXPECT_TRUE(Variable<bool>(cat, "HasNearbyPet"));

    cat.PetInteractEnter(gone);
    // With the second dog out, the one about to be destroyed is the sole entry, so the list can
    // only become empty by dropping a pet that no longer exists.
    cat.PetInteractExit(second);
    Rt().Destroy(gone.Owner());
    // Gives the destruction and the cat's own update time to happen before the list is read.
    Frames(2);
    EXPECT_TRUE(cat.PetEvadeList().empty()) << "a dog that went away is no longer evaded";
    EXPECT_EQ(cat.LastEvadePet(), nullptr);
    EXPECT_FALSE(Variable<bool>(cat, "HasNearbyPet"));
}

TEST_F(DogsAndCatsTest, TheContactTriggerTellsItsPetOfOtherPetsBodiesOnly) {
    auto& cat = static_cast<game::Cat&>(AwakePet(0, pets_test::CAT));
    game::Pet& dog = AwakeDog(1);
    // The true makes the search include inactive objects, which is needed because AwakePet has
    // switched the trigger's object off. The callbacks are then called by hand, without physics.
    game::PetInteraction& trigger = *cat.Owner().GetComponentInChildren<game::PetInteraction>(true);
    engine::Collider& dogBody = *dog.Owner().GetComponent<engine::Collider>();
    engine::Collider& dogTrigger =
        *dog.Owner().GetComponentInChildren<game::PetInteraction>(true)->Owner().GetComponent<engine::Collider>();

    trigger.OnTriggerEnter(*cat.Owner().GetComponent<engine::Collider>());
    trigger.OnTriggerEnter(dogTrigger);
    EXPECT_TRUE(cat.PetEvadeList().empty()) << "its own body and another pet's trigger are no meeting";
    trigger.OnTriggerEnter(dogBody);
    EXPECT_EQ(cat.PetEvadeList(), (std::vector<game::Pet*>{&dog}));

    // Switched off while the dog is still listed: leaving must work without the tree, or the cat
    // would hold on to a dog that is no longer near, whereas entering is refused.
    cat.BehaviorTree()->DisableBehavior();
    trigger.OnTriggerExit(dogBody);
    EXPECT_TRUE(cat.PetEvadeList().empty()) << "a dog that leaves is let go even while the tree is off";
    trigger.OnTriggerEnter(dogBody);
    EXPECT_TRUE(cat.PetEvadeList().empty()) << "no meetings while the tree is off";
}

TEST_F(DogsAndCatsTest, AGrownCatIgnoresPuppiesAndASittingCatNoticesNoDog) {
    auto& grown = static_cast<game::Cat&>(AwakePet(0, pets_test::CAT, ADULT_CAT));
    // Left at zero experience on purpose: a standing kitten does evade a puppy, so here it is the
    // sitting that keeps the list empty.
    auto& sitting = static_cast<game::Cat&>(AwakePet(1, pets_test::CAT));
    game::Pet& puppy = AwakeDog(2);
    sitting.SetPetState(game::PetState::SIT);
    grown.PetInteractEnter(puppy);
    sitting.PetInteractEnter(puppy);
    EXPECT_TRUE(grown.PetEvadeList().empty());
    EXPECT_TRUE(sitting.PetEvadeList().empty());
}

// Following runs from young to old, so the same two cats give a link or none depending on which
// one is told of the meeting. Two grown cats may instead jump together, with a chance of 0.15, and
// this sets variables on both without linking them.
TEST_F(DogsAndCatsTest, AKittenFollowsAGrownCatAndCatsOfAnAgePlayJump) {
    game::Pet& kitten = AwakePet(0, pets_test::CAT);
    game::Pet& grown = AwakePet(1, pets_test::CAT, ADULT_CAT);
    grown.PetInteractEnter(kitten);
    EXPECT_EQ(grown.InteractionParent(), nullptr);
    kitten.PetInteractEnter(grown);
    EXPECT_EQ(kitten.InteractionParent(), &grown);
    EXPECT_FLOAT_EQ(Variable<float>(kitten, "TargetDistance"), 1.2f);
    EXPECT_FLOAT_EQ(Variable<float>(kitten, "FollowDuration"), 30.0f);

    game::Pet& other = AwakePet(2, pets_test::CAT, ADULT_CAT);
    NextDraw(false, 0.15f);
    other.PetInteractEnter(grown);
    EXPECT_FALSE(Variable<bool>(other, "PlayingJump"));
    NextDraw(true, 0.15f);
    // Ends the kitten's 30-second follow, so that the grown cat goes into the jump without that
    // follower.
    kitten.StopPetInteraction();
    other.PetInteractEnter(grown);
    for (const game::Pet* cat : {&other, &grown}) {
        EXPECT_TRUE(Variable<bool>(*cat, "PlayingJump"));
        EXPECT_FLOAT_EQ(Variable<float>(*cat, "FollowDuration"), 0.5f);
        EXPECT_EQ(cat->InteractionParent(), nullptr) << "a play jump is no follow link";
    }
}

TEST_F(DogsAndCatsTest, ACatNeverChasesTheSameHamsterTwiceInARow) {
    game::Pet& cat = AwakePet(0, pets_test::CAT, ADULT_CAT);
    game::Pet& hamster = AwakePet(1, pets_test::HAMSTER);
    NextDraw(true, 0.1f);
    cat.PetInteractEnter(hamster);
    ASSERT_EQ(cat.InteractionParent(), &hamster);
    EXPECT_TRUE(Variable<bool>(cat, "IsAggressive"));
    EXPECT_FLOAT_EQ(Variable<float>(cat, "FollowDuration"), 2.0f);
    cat.StopPetInteraction();
    // The draw is favourable again, so the refusal comes from the cat remembering its last hamster
    // and not from chance. That memory has to survive StopPetInteraction.
    NextDraw(true, 0.1f);
    cat.PetInteractEnter(hamster);
    EXPECT_EQ(cat.InteractionParent(), nullptr);
}

// A full mouth takes the cat out of meetings and changes what a tap means: the tap is spent on
// letting go and starts no interaction with the player. The hamster can be picked up a second time
// because the tap released it.
TEST_F(DogsAndCatsTest, ACatCarryingAPetDropsItOnATapAndMeetsNoOne) {
    auto& cat = static_cast<game::Cat&>(AwakePet(0, pets_test::CAT, ADULT_CAT));
    game::Pet& hamster = AwakePet(1, pets_test::HAMSTER);
    game::Pet& kitten = AwakePet(2, pets_test::CAT);
    cat.PickUpPet(hamster);
    EXPECT_FALSE(cat.PetInteractionAvailable());
    kitten.PetInteractEnter(cat);
    cat.PetInteractEnter(kitten);
    EXPECT_EQ(cat.InteractionParent(), nullptr);
    cat.WorldInteract(*game::Player::Instance());
    EXPECT_EQ(cat.PetInMouth(), nullptr);
    EXPECT_FALSE(Variable<bool>(cat, "Interacting")) << "the tap only let go of the hamster";
    cat.PickUpPet(hamster);
    cat.SetPetState(game::PetState::SIT);
    EXPECT_EQ(cat.PetInMouth(), nullptr) << "sitting down lets go too";
}

TEST_F(DogsAndCatsTest, ALoyalDogNowAndThenFollowsThePlayerByItself) {
    struct Case {
        float experience;
        bool drawBelow, follows;
    };
    // The chance is 0.025 and counts from level 2 on: the last case has the lucky draw but no
    // experience, and the dog stays where it is.
    const Case cases[] = {{ADULT_DOG, true, true}, {ADULT_DOG, false, false}, {0, true, false}};
    game::Pet& dog = AwakeDog(0);
    for (const Case& c : cases) {
        SetExperience(dog, c.experience);
        // Back to standing before each case, or the FOLLOW state reached in the first would still
        // be there in the second.
        dog.SetPetState(game::PetState::STAND);
        NextDraw(c.drawBelow, 0.025f);
        dog.PlayerInteractEnter();
        EXPECT_EQ(dog.PetState() == game::PetState::FOLLOW, c.follows) << c.experience << " " << c.drawBelow;
        if (c.follows) {
            EXPECT_FLOAT_EQ(Variable<float>(dog, "TargetDistance"), 2.0f) << "the level-2 distance";
        }
    }
}

}  // namespace
