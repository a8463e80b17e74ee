/*
 * Tests doors that react to where the player stands, using a hub, a world, a shop and a shelter. A
 * door must first be armed by a player far enough away, and it then fires when the player is
 * inside its trigger and near enough. The tests place the player, let frames pass and look at
 * which scene is loaded. The player outlives each load, so its position and the item in its hand
 * carry over from one world to the next.
 */
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/world/Player.h"
#include "game/world/doors/DoorCheckpoint.h"
#include "game/world/doors/LeashItem.h"
#include "game/world/doors/StrayPet.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemData.h"
#include "tests/support/GameRuntimeTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vector3;

// The scenes place the doors and these constants repeat those places, so moving a door in a scene
// means changing its constant too.
const Vector3 ENTRANCE{10, 0, 0};
const Vector3 SHOP_ARRIVAL{0, 0, -6.5f};  // 1 from the shop's exit, inside its trigger
const Vector3 SHOP_EXIT{0, 0, -7.5f};
const Vector3 WORLD_ARRIVAL{10, 0, -2};  // 2 from the entrance
const Vector3 SHELTER{-10, 0, 0};        // its trigger lies in front of it, 0..3 along z

// A hub and a player with a collider; the world has the shop's entrance and the shelter's door,
// the shop its exit. Walking is done by placing the player and letting a few frames pass.
class DoorsTest : public testing_support::GameRuntimeTest {
protected:
    // The hub has to be loaded before a test body runs, because EnterWorldAt() moves the player
    // before it loads the world.
    DoorsTest() { Load("doors_hub"); }

    void Load(const std::string& scene) {
        Rt().Scenes().LoadScene(scene, engine::LoadMode::Single);
        Frames(2);
    }
    // The world starts with the player standing there, as after an arrival.
    void EnterWorldAt(Vector3 position) {
        // Must come before the load: whether a door is armed depends on where the player stands as
        // the world starts.
        ThePlayer().GetTransform().SetPosition(position);
        Load("doors_world");
    }
    void WalkTo(Vector3 position) {
        // The player jumps to the spot and crosses nothing in between, so a test that needs a step
        // outside a trigger has to stop there.
        ThePlayer().GetTransform().SetPosition(position);
        Frames(10);
    }

    game::Player& ThePlayer() { return *game::Player::Instance(); }
    Vector3 PlayerPosition() { return ThePlayer().GetTransform().Position(); }
    bool InShop() { return game::GameManager::Instance()->ShopSceneManager() != nullptr; }
    bool InWorld() { return game::GameManager::Instance()->WorldSceneManager() != nullptr; }
    // The shelter is recognised by an object placed in its scene, which is absent everywhere else.
    bool InShelter() { return Rt().Scenes().FindObject("ShelterMarker") != nullptr; }
    // The path must exist in a loaded scene, since the result is used without a check.
    engine::GameObject& Find(const std::string& path) { return *Rt().Scenes().FindObject(path); }
    game::DoorCheckpoint& Door(const std::string& name) { return *Find(name).GetComponent<game::DoorCheckpoint>(); }
    game::StrayPet& Stray() { return *Find("Stray").GetComponent<game::StrayPet>(); }

    // A new item of the definition, put into the player's hand.
    game::Item& InHand(const std::string& definition) {
        // The definition must name an existing asset with an item prefab, because both are used
        // straight away.
        auto* itemData = Rt().Service<engine::AssetDatabase>()->Load<game::ItemData>(definition).ValueOr(nullptr);
        engine::GameObject* object = engine::Instantiate(*itemData->ItemPrefab(), {}, engine::Quaternion::Identity());
        auto& item = *object->GetComponent<game::Item>();
        item.AddToInventory();
        ThePlayer().SetHandItem(&item);
        return item;
    }
};

TEST_F(DoorsTest, ArrivalNearADoorMustStepAwayBeforeWalkingThroughIt) {
    EnterWorldAt(ENTRANCE + Vector3{0, 0, -1});  // inside the entrance's trigger
    Frames(30);
    EXPECT_TRUE(Door("ShopEntrance").IsPlayerTriggered());
    EXPECT_FALSE(Door("ShopEntrance").IsEnterEnabled());
    EXPECT_FALSE(Find("ShopEntrance/Effect").ActiveSelf());
    EXPECT_FALSE(InShop());

    // Three away is far enough to arm the door, and its effect appears with that. Coming back to
    // the same spot as before now fires it.
    WalkTo(ENTRANCE + Vector3{0, 0, -3});
    EXPECT_TRUE(Door("ShopEntrance").IsEnterEnabled());
    EXPECT_TRUE(Find("ShopEntrance/Effect").ActiveSelf());
    WalkTo(ENTRANCE + Vector3{0, 0, -1});
    ASSERT_TRUE(InShop());
    EXPECT_EQ(PlayerPosition(), SHOP_ARRIVAL);

    Frames(30);
    ASSERT_TRUE(InShop()) << "arriving 1 from the exit does not send the player back out";
    // The exit follows the same rule: the player steps 3 away to arm it, then returns to 0.5 and
    // is sent out.
    WalkTo(SHOP_EXIT + Vector3{0, 0, 3});
    WalkTo(SHOP_EXIT + Vector3{0, 0, 0.5f});
    ASSERT_TRUE(InWorld());
    EXPECT_EQ(PlayerPosition(), WORLD_ARRIVAL);
    Frames(30);
    EXPECT_TRUE(InWorld());
}

TEST_F(DoorsTest, ArmedDoorFiresOnlyInsideItsTriggerAndStrictlyNearerThanTheEnterDistance) {
    // The last two refusals fix the limit. Exactly 1.5 is not near enough, and height counts: 1 up
    // and 1.2 across make the square root of 2.44, about 1.56. One away on the negative side is
    // near enough but outside the trigger.
    const struct {
        const char* what;
        Vector3 offset;
        bool fires;
    } cases[] = {
        {"inside, 2 away", {0, 0, 2}, false},
        {"outside the trigger, 1 away", {0, 0, -1}, false},
        {"inside, exactly 1.5", {0, 0, 1.5f}, false},
        {"inside, 1.2 across but 1.56 in 3D", {0, 1, 1.2f}, false},
        {"inside, 1.4 away", {0, 0, 1.4f}, true},
    };
    for (const auto& c : cases) {
        // Five away arms the door at once. The world is loaded anew for each case, because an
        // earlier one may have ended in the shelter.
        EnterWorldAt(SHELTER + Vector3{0, 0, -5});
        ASSERT_TRUE(Door("ShelterDoor").IsEnterEnabled()) << c.what;
        WalkTo(SHELTER + c.offset);
        EXPECT_EQ(InShelter(), c.fires) << c.what;
    }
}

TEST_F(DoorsTest, ArmsOnlyStrictlyBeyondTheEnableDistance) {
    EnterWorldAt(SHELTER + Vector3{0, 0, -2.5f});
    Frames(10);
    EXPECT_FALSE(Door("ShelterDoor").IsEnterEnabled());
    // An armed door would fire at 1.4, as the test above shows, so staying outside proves that 2.5
    // did not arm it.
    WalkTo(SHELTER + Vector3{0, 0, 1.4f});
    ASSERT_FALSE(InShelter());
    WalkTo(SHELTER + Vector3{0, 0, -2.51f});
    EXPECT_TRUE(Door("ShelterDoor").IsEnterEnabled());
}

TEST_F(DoorsTest, ShelterTakesALeashedStrayInsteadOfLettingThePlayerIn) {
    const struct {
        const char* what;
        const char* hand;  // a definition, or none
        bool strayOnLeash;
        game::PetState strayState;
        bool captured;
        bool entersShelter;
    } cases[] = {
        {"leash with a leashed stray", "defs/doors_leash.json", true, game::PetState::LEASH, true, false},
        {"leash with a following stray", "defs/doors_leash.json", true, game::PetState::FOLLOW, false, false},
        {"empty leash", "defs/doors_leash.json", false, game::PetState::LEASH, false, true},
        {"another item", "defs/doors_ball.json", false, game::PetState::LEASH, false, true},
        {"empty hand", nullptr, false, game::PetState::LEASH, false, true},
    };
    for (const auto& c : cases) {
        EnterWorldAt(SHELTER + Vector3{0, 0, -5});
        // The player keeps its hand item across the reload, so the item of the previous case has
        // to go.
        ThePlayer().SetHandItem(nullptr);
        if (c.hand) {
            game::Item& item = InHand(c.hand);
            if (c.strayOnLeash) dynamic_cast<game::LeashItem&>(item).Use(Stray());
        }
        // Set after Use(), so the door sees the state of this case whatever the leash did to the
        // stray.
        Stray().SetPetState(c.strayState);
        WalkTo(SHELTER + Vector3{0, 0, 1});
        EXPECT_EQ(InShelter(), c.entersShelter) << c.what;
        // Inside the shelter the world's stray and door are gone, so the checks below fit only the
        // cases that stay outside.
        if (c.entersShelter) continue;
        EXPECT_EQ(!Find("Stray").ActiveSelf(), c.captured) << c.what;
        // Firing clears this mark even though the player still stands in the trigger, which is how
        // the door fires only once per entry.
        EXPECT_FALSE(Door("ShelterDoor").IsPlayerTriggered()) << c.what << ": the door fired";
        Frames(30);
        EXPECT_FALSE(InShelter()) << c.what << ": it fires once per entry";
    }
}

TEST_F(DoorsTest, FiredDoorWaitsForThePlayerToLeaveAndEnterAgain) {
    EnterWorldAt(SHELTER + Vector3{0, 0, -5});
    dynamic_cast<game::LeashItem&>(InHand("defs/doors_leash.json")).Use(Stray());
    Stray().SetPetState(game::PetState::STAND);
    WalkTo(SHELTER + Vector3{0, 0, 1});  // fires; a stray off the leash state is left alone
    // An empty hand would open the shelter, so staying outside for thirty frames shows that the
    // door has already used up this entry.
    ThePlayer().SetHandItem(nullptr);
    Frames(30);
    EXPECT_FALSE(InShelter());
    // One away is outside the trigger but not beyond the 2.5 needed to arm. The door stayed armed,
    // and leaving and entering the trigger is enough to fire it again.
    WalkTo(SHELTER + Vector3{0, 0, -1});
    WalkTo(SHELTER + Vector3{0, 0, 1});
    EXPECT_TRUE(InShelter());
}

}  // namespace
