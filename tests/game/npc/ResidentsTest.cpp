/*
 * Checks what the street's people, dogs, parrot and shop pets do when they are tapped or met. A
 * test taps through the player, calls a trigger handler directly or invokes a callback held by a
 * tree, and then reads the result from behavior tree variables and from the player's current
 * interaction object. Direct handler calls leave the physics triggers out, so the order of
 * meetings is exactly the order of the calls. The walking speed test needs no street and runs
 * without the fixture.
 */
#include "engine/bt/TreeCallback.h"
#include "game/npc/DogNPC.h"
#include "game/npc/HumanNPC.h"
#include "game/npc/PoodleNPC.h"
#include "game/npc/ShopPet.h"
#include "game/npc/VendorNPC.h"
#include "game/npc/WalkingSpeed.h"
#include "game/npc/WildParrot.h"
#include "tests/game/npc/NpcStreetTest.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::Vector3;

class ResidentsTest : public npc_test::NpcStreetTest {
protected:
    // A tap from 2 away, once the tap cooldown has run out.
    void TapFromNearby(const std::string& path) {
        // Moving comes first because PlaceAt runs frames of its own, which lets the triggers
        // settle before the tap.
        PlaceAt(Find(path).GetTransform().Position() + Vector3{0, 0, 2});
        Frames(20);
        // The component fetched by its base type has to implement IInteractable, since a failed
        // pointer cast yields null.
        ThePlayer().InteractWithObject(*dynamic_cast<game::IInteractable*>(Find(path).GetComponent<engine::Component>()));
    }
};

TEST(WalkingSpeed, AFrameWithoutTimeMeasuresNothingRatherThanNaN) {
    // Moving 1 unit in 0.5 s gives a speed of 2. The other durations must give 0: even 1e-40 is
    // above zero, but 1 / 1e-40 is beyond the largest float and would come out infinite.
    const struct {
        float deltaTime;
        float speed;
    } cases[] = {{0.5f, 2.0f}, {0.0f, 0.0f}, {-0.1f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {1e-40f, 0.0f}};
    for (const auto& c : cases) {
        game::WalkingSpeed speed;
        speed.Reset({0, 0, 0});
        EXPECT_FLOAT_EQ(speed.Measure({1, 0, 0}, c.deltaTime), c.speed) << c.deltaTime;
    }
}

TEST_F(ResidentsTest, AGreetingTurnsTheResidentToThePlayerAndKeepsTheInteractionOpen) {
    TapFromNearby("ResidentA");
    EXPECT_TRUE(Var<bool>("ResidentA", "IsInteracting"));
    EXPECT_EQ(TargetOf("ResidentA", "Target"), &ThePlayer().Owner());
    EXPECT_EQ(ThePlayer().InteractionObject(), Find("ResidentA").GetComponent<game::HumanNPC>());
    // Ending the interaction from the player's side leaves the flag set here, whereas the vendor's
    // flag goes false on the same call.
    ThePlayer().StopInteractionWithObject();
    EXPECT_TRUE(Var<bool>("ResidentA", "IsInteracting")) << "only the tree clears it";
}

TEST_F(ResidentsTest, TheFamilysCallbackSwitchesBothDogsAndBothPeopleOnlyForABool) {
    EXPECT_EQ(Var<Vector3>("MrPoodle", "HouseBoundCenter"), (Vector3{5, 0, -80}));
    EXPECT_EQ(Var<Vector3>("Poodle2", "HouseBoundSize"), (Vector3{4, 1, 4}));
    EXPECT_EQ(Var<engine::Ref<engine::GameObject>>("Family", "Poodle_2").Get(), &Find("Poodle2"));
    EXPECT_EQ(Var<engine::Ref<engine::GameObject>>("Family", "PoodleHuman_1").Get(), &Find("MrPoodle"));
    // The callback is read from the family's own tree, the same place a tree task would find it,
    // so this also shows that it was stored there.
    const engine::TreeCallback callback = Var<engine::TreeCallback>("Family", "OnFamilyActingTogether");
    ASSERT_TRUE(callback);
    const char* const members[] = {"MrPoodle", "MrsPoodle", "Poodle1", "Poodle2"};

    // The any holds an int, and an any never converts its content, so 1 doesn't pass for true. The
    // empty argument list below must be ignored as well.
    const std::vector<std::any> notABool{std::any(1)};
    callback(notABool);
    callback({});
    for (const char* member : members) EXPECT_FALSE(Var<bool>(member, "IsActingTogether")) << member;
    // The bool comes first; a further argument behind it doesn't stop the switch.
    const std::vector<std::any> together{std::any(true), std::any(3.0f)};
    callback(together);
    for (const char* member : members) EXPECT_TRUE(Var<bool>(member, "IsActingTogether")) << member;
}

TEST_F(ResidentsTest, TheVendorServesWhileTheInteractionLasts) {
    TapFromNearby("Vendor");
    EXPECT_TRUE(Var<bool>("Vendor", "IsInteracting"));
    EXPECT_EQ(ThePlayer().InteractionObject(), Find("Vendor").GetComponent<game::VendorNPC>());
    EXPECT_EQ(Var<Vector3>("Vendor", "ShopBoundSize"), (Vector3{20, 0, 16}));
    ThePlayer().StopInteractionWithObject();
    EXPECT_FALSE(Var<bool>("Vendor", "IsInteracting"));
}

TEST_F(ResidentsTest, AShopPetStandsForItsArticleAndWithoutOneIgnoresTaps) {
    EXPECT_EQ(Var<Vector3>("ShopPet", "BoundCenter"), (Vector3{80, 0, -80}));
    EXPECT_EQ(Var<Vector3>("ShopPet", "BoundSize"), (Vector3{3, 0, 2}));
    EXPECT_FLOAT_EQ(Var<float>("ShopPet", "Speed"), 1.5f);
    TapFromNearby("ShopPet");
    EXPECT_EQ(ThePlayer().InteractionObject(), nullptr) << "the article opened its detail and ended the tap";
    TapFromNearby("LoneShopPet");
    // With no article nothing ends the interaction, so the pet remains the player's interaction
    // object.
    EXPECT_EQ(ThePlayer().InteractionObject(), Find("LoneShopPet").GetComponent<game::ShopPet>());
}

TEST_F(ResidentsTest, AWildParrotOnlyTakesToTheAirForResidentsAndDogs) {
    auto& parrot = Get<game::WildParrot>("Parrot");
    parrot.OnResidentEntered(Get<game::HumanNPC>("ResidentA"));
    EXPECT_TRUE(Var<bool>("Parrot", "TriggerFlying"));
    // The player takes over as the target from the resident who is still near, and this clears the
    // flying flag that the resident had set.
    parrot.OnPlayerEntered(ThePlayer());
    EXPECT_FALSE(Var<bool>("Parrot", "TriggerFlying"));
    EXPECT_EQ(TargetOf("Parrot", "EvadeTarget"), &ThePlayer().Owner());
    // The resident never left, so the target falls back to it, but only a fresh arrival raises the
    // flying flag.
    parrot.OnPlayerExited(ThePlayer());
    EXPECT_EQ(TargetOf("Parrot", "EvadeTarget"), &Find("ResidentA"));
    EXPECT_FALSE(Var<bool>("Parrot", "TriggerFlying")) << "going back to an earlier target leaves it";
    parrot.OnDogEntered(Get<game::DogNPC>("Dog"));
    EXPECT_TRUE(Var<bool>("Parrot", "Evade"));
}

TEST_F(ResidentsTest, AResidentsDogChasesAboutOneParrotInFive) {
    auto& dog = Get<game::DogNPC>("Dog");
    auto& parrot = Get<game::WildParrot>("Parrot");
    auto* tree = Find("Dog").GetComponent<engine::BehaviorTree>();
    int chases = 0;
    for (int encounter = 0; encounter < 2000; ++encounter) {
        // Without this reset, a flag left by an earlier chase would be counted again in encounters
        // where the dog stays put.
        tree->SetVariableValue("FollowPet", false);
        dog.ChaseParrot(parrot);
        if (Var<bool>("Dog", "FollowPet")) ++chases;
    }
    // One in five of 2000 encounters is 400. The standard deviation is the root of 2000 * 0.2 *
    // 0.8, about 18, so a margin of 60 is a little over three deviations.
    EXPECT_NEAR(chases, 400, 60);
    EXPECT_EQ(TargetOf("Dog", "FollowPetTransform"), &Find("Parrot"));
}

}  // namespace
