/*
 * Follows one stray as it flees, is lured with food, is leashed and handed in at the shelter, and
 * reaches its poop limit. The player's position and hand item drive most of it: PlaceAt moves the
 * player and runs frames so the triggers notice, and TakeInHand supplies a treat or a leash.
 * Results are read from the stray itself and from its behavior tree variables. The order of
 * placing and taking matters, because the stray reacts both to a player who enters with an item
 * and to an item taken in hand nearby.
 */
#include "game/npc/HumanNPC.h"
#include "game/npc/StrayPet.h"
#include "game/world/NpcController.h"
#include "game/world/doors/LeashItem.h"
#include "game/world/items/ItemController.h"
#include "tests/game/npc/NpcStreetTest.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

const char* const STRAY = "Strays/Stray1";
// The tests measure distances from these constants and not from the live objects, so they hold
// only while the scene keeps the stray and the door at these places.
const Vector3 STRAY_AT{0, 0, 10};
const Vector3 SHELTER_DOOR{0, 0, -30};

class StrayPetTest : public npc_test::NpcStreetTest {
protected:
    game::StrayPet& Stray() { return Get<game::StrayPet>(STRAY); }
    game::HumanNPC& Resident(const char* name) { return Get<game::HumanNPC>(name); }
    // A tap, once the player's tap cooldown has run out.
    void Tap(game::StrayPet& stray) {
        Frames(20);
        ThePlayer().InteractWithObject(stray);
    }
};

TEST_F(StrayPetTest, ThePlayerStaysTheOneItFleesFromWhileResidentsComeAndGo) {
    game::StrayPet& stray = Stray();
    stray.OnResidentEntered(Resident("ResidentA"));
    EXPECT_EQ(TargetOf(STRAY, "EvadeTarget"), &Find("ResidentA"));
    PlaceAt(STRAY_AT + Vector3{0, 0, 3});  // into its trigger, through the router
    ASSERT_TRUE(stray.IsEvadingPlayer());
    EXPECT_EQ(TargetOf(STRAY, "EvadeTarget"), &ThePlayer().Owner());
    // The list of residents goes from A to A, B, then to B, and finally to B, A. Coming back puts
    // ResidentA behind ResidentB, which is why B is the target once the player has left.
    stray.OnResidentEntered(Resident("ResidentB"));
    stray.OnResidentExited(Resident("ResidentA"));
    stray.OnResidentEntered(Resident("ResidentA"));
    EXPECT_EQ(TargetOf(STRAY, "EvadeTarget"), &ThePlayer().Owner());

    PlaceAt({0, 0, -10});  // out of its trigger
    EXPECT_FALSE(stray.IsEvadingPlayer());
    EXPECT_EQ(TargetOf(STRAY, "EvadeTarget"), &Find("ResidentB")) << "the first resident still there";
    EXPECT_TRUE(Var<bool>(STRAY, "Evade"));
    // With B gone the target moves on to A, and A's own exit then empties the list. The variable
    // still names A, so Evade is what tells whether the stray is fleeing.
    stray.OnResidentExited(Resident("ResidentB"));
    stray.OnResidentExited(Resident("ResidentA"));
    EXPECT_FALSE(Var<bool>(STRAY, "Evade"));
    EXPECT_EQ(TargetOf(STRAY, "EvadeTarget"), &Find("ResidentA")) << "an empty list leaves the last one written";
    EXPECT_EQ(stray.LastEvadeTarget(), nullptr);
}

TEST_F(StrayPetTest, FoodLuresFromNearbyAndOnlyWhileThePlayerStandsStill) {
    game::StrayPet& stray = Stray();
    const struct {
        const char* what;
        Vector3 at;
        const char* hand;
        bool lured;
    } cases[] = {
        {"a treat taken in hand 5 away", STRAY_AT + Vector3{0, 0, 5}, "defs/npc_treat.json", true},
        {"a treat taken in hand exactly 6 away", STRAY_AT + Vector3{0, 0, 6}, "defs/npc_treat.json", false},
        {"a leash taken in hand 3 away", STRAY_AT + Vector3{0, 0, 3}, "defs/npc_leash.json", false},
    };
    for (const auto& c : cases) {
        // The hand is emptied before the player moves, so entering the trigger can't lure the
        // stray and only taking the item is tested.
        ThePlayer().SetHandItem(nullptr);
        PlaceAt(c.at);
        TakeInHand(c.hand);
        EXPECT_EQ(stray.IsInteractingWithPlayer(), c.lured) << c.what;
        EXPECT_EQ(Var<bool>(STRAY, "Leashed"), c.lured) << c.what;
        // Walking out of the trigger ends any lure, so the next case starts from an undisturbed
        // stray.
        PlaceAt({0, 0, -10});
    }

    // Lured; a step ends it. Standing still again with food lures it again, but only after 0.5 s.
    PlaceAt(STRAY_AT + Vector3{0, 0, 5});
    ThePlayer().SetHandItem(nullptr);
    TakeInHand("defs/npc_treat.json");
    ASSERT_TRUE(stray.IsInteractingWithPlayer());
    // The step from 5 to 4.5 away stays inside the luring distance, so it is the movement that
    // ends the lure.
    PlaceAt(STRAY_AT + Vector3{0, 0, 4.5f});
    EXPECT_FALSE(stray.IsInteractingWithPlayer());
    EXPECT_FALSE(Var<bool>(STRAY, "Leashed"));
    // The three frames of PlaceAt count too: 27 frames are 0.45 s, still short of the 0.5 s. The
    // nine frames below bring it to 36, or 0.6 s.
    Frames(24);  // 0.4 s
    EXPECT_FALSE(stray.IsInteractingWithPlayer());
    Frames(9);
    EXPECT_TRUE(stray.IsInteractingWithPlayer());
}

TEST_F(StrayPetTest, EnteringWithFoodLuresAndWithALeashOnlyScaresIt) {
    TakeInHand("defs/npc_leash.json");
    PlaceAt(STRAY_AT + Vector3{0, 0, 3});
    EXPECT_TRUE(Stray().IsEvadingPlayer());
    EXPECT_FALSE(Stray().IsInteractingWithPlayer());
    // The player has to leave first, or the treat would be taken beside the stray and the next
    // placement would not be an entry.
    PlaceAt({0, 0, -10});
    TakeInHand("defs/npc_treat.json");
    PlaceAt(STRAY_AT + Vector3{0, 0, 3});
    EXPECT_TRUE(Stray().IsInteractingWithPlayer());
}

TEST_F(StrayPetTest, ATapWithALeashWithinFiveLeashesAndALeashedStrayIsHandedInForOneReward) {
    game::StrayPet& stray = Stray();
    auto& leash = dynamic_cast<game::LeashItem&>(TakeInHand("defs/npc_leash.json"));
    PlaceAt(STRAY_AT + Vector3{0, 0, 5});
    Tap(stray);
    EXPECT_EQ(stray.PetState(), game::PetState::STAND) << "5 away is too far";
    // The limit is exclusive: 5 is refused above and 4.9 is accepted.
    PlaceAt(STRAY_AT + Vector3{0, 0, 4.9f});
    Tap(stray);
    ASSERT_EQ(stray.PetState(), game::PetState::LEASH);
    EXPECT_EQ(leash.GetStrayPet(), &stray);
    EXPECT_TRUE(Var<bool>(STRAY, "Leashed"));
    EXPECT_EQ(ThePlayer().InteractionObject(), nullptr) << "the leash ends the interaction";

    const int coins = ThePlayer().PrimaryCurrency();
    PlaceAt(SHELTER_DOOR + Vector3{0, 0, -5});  // arms the door
    // Going from z -35 to z -29 takes the player past the door with the stray on the leash. That
    // one pass switches the stray off, empties the leash, pays the reward and records a capture
    // time. The stray is only deactivated, so the reference to it stays valid for the checks
    // below.
    PlaceAt(SHELTER_DOOR + Vector3{0, 0, 1});
    EXPECT_FALSE(Find(STRAY).ActiveSelf());
    EXPECT_EQ(leash.GetStrayPet(), nullptr) << "switched off, it left the leash";
    EXPECT_EQ(stray.PetState(), game::PetState::STAND);
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), coins + 500) << "paid with the capture";
    EXPECT_EQ(game::GameManager::Instance()->NpcController()->Sav_SpawnTime().size(), 1u);
    // The door is armed again in the same way, so the missing reward is down to the empty leash.
    PlaceAt(SHELTER_DOOR + Vector3{0, 0, -5});
    PlaceAt(SHELTER_DOOR + Vector3{0, 0, 1});
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), coins + 500) << "an empty leash pays nothing";
}

TEST_F(StrayPetTest, ASecondTapLetsItGoAndAPutAwayLeashFreesIt) {
    game::StrayPet& stray = Stray();
    auto& leash = dynamic_cast<game::LeashItem&>(TakeInHand("defs/npc_leash.json"));
    PlaceAt(STRAY_AT + Vector3{0, 0, 3});
    Tap(stray);
    ASSERT_EQ(stray.PetState(), game::PetState::LEASH);
    Tap(stray);
    EXPECT_EQ(stray.PetState(), game::PetState::STAND);
    EXPECT_EQ(leash.GetStrayPet(), nullptr);

    // A third tap leashes it again, so that putting the leash away has a stray to free.
    Tap(stray);
    ASSERT_EQ(stray.PetState(), game::PetState::LEASH);
    ThePlayer().SetHandItem(nullptr);  // back into the inventory
    EXPECT_EQ(stray.PetState(), game::PetState::STAND);
    EXPECT_EQ(stray.CurrentLeashItem(), nullptr);
    EXPECT_FALSE(Var<bool>(STRAY, "Leashed"));
}

TEST_F(StrayPetTest, AtThePoopCapItDrawsANewTimeInsteadOfPooping) {
    game::StrayPet& stray = Stray();
    game::ItemController& items = *game::GameManager::Instance()->ItemController();
    // At 60 frames a second this is 76 s of play.
    Frames(76 * 60);  // past any first poop time
    stray.Poop();
    // The first call has already set a new waiting time, so this one adds nothing and the count
    // stays at 1.
    stray.Poop();  // too soon after the first
    ASSERT_EQ(items.PoopsAmount(), 1);
    Frames(76 * 60);
    stray.Poop();
    ASSERT_EQ(items.PoopsAmount(), 2);
    // The wait is allowed to run out once more, so that the cap is what makes pooping unavailable.
    Frames(76 * 60);
    EXPECT_FALSE(stray.IsPoopAvailable()) << "the cap of 2 is reached";
    stray.Poop();
    EXPECT_EQ(items.PoopsAmount(), 2);
    Frames(44 * 60);
    EXPECT_FALSE(stray.IsPoopAvailable()) << "the new time is at least 45 s away";
}

}  // namespace
