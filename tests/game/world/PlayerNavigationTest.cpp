/*
 * Checks the arrow that leads the player to a place, and the hint text under it. Two things can
 * show it: a poop taken in the hand, which searches for the nearest trash can, and WorldPlaces,
 * which shows a fixed place. The tests cover how the two give way to each other, how often the
 * search repeats, and how the distance and name are written.
 */
#include "tests/game/world/WorldTest.h"

#include "engine/ui/Text.h"
#include "game/world/PlayerNavigation.h"
#include "game/world/WorldPlaces.h"
#include "game/world/items/PlainItem.h"
#include "game/world/items/Poop.h"
#include "platform/localisation/Localisation.h"

#include <cmath>

namespace {

// The arrow rides 1 ahead of the camera, at (0, 1.6, 1) while the player stands at the origin.
// Trash cans A (8, 0, 0) and B (-8, 0, 0) are equally near it, C (0, 0, -15) is far; the
// shelter stands at (12.9, 1.6, 0).
class PlayerNavigationTest : public world_test::WorldTest {
protected:
    PlayerNavigationTest() {
        // The terms are loaded before the scenes, so the hint has its words from the first time
        // the arrow shows.
        const platform::Status loaded =
            Services().Terms().LoadFolder(testing_support::FixtureContentRoot() + "/player_terms");
        EXPECT_TRUE(loaded.IsOk()) << loaded.Message();
        StartInWorld();
    }

    game::PlayerNavigation& Arrow() { return *ThePlayer().PlayerNavigation(); }
    engine::GameObject* Target() { return Arrow().TargetNavigationPlace().Place.Get(); }
    game::Item& NewPoop() { return Rt().CreateObject("Poop").AddComponent<game::Poop>(); }
    void ShowShelter() { Get<game::WorldPlaces>("WorldPlaces").ShowPlace(0); }
};

TEST_F(PlayerNavigationTest, APoopInTheHandPointsAtTheFirstOfTheNearestTrashCans) {
    ThePlayer().SetHandItem(&NewPoop());
    ASSERT_TRUE(Arrow().IsShowing());
    EXPECT_TRUE(Arrow().IsShowNearestTrashCan());
    EXPECT_EQ(Target(), &Find("Places/CanA")) << "of two equally near cans the first listed wins";
    // Measured from the arrow at (0, 1.6, 1), can A is about 8.2 away, which is cut to 8.
    EXPECT_EQ(Arrow().HintText(), "Trash Can (8m)");

    ThePlayer().GetTransform().SetPosition({-6, 0, 0});
    Frames(30);
    EXPECT_EQ(Target(), &Find("Places/CanA")) << "it looks again only once a second";
    // 30 + 35 frames are about 1.08 s, so one new search has run. The player at x -6 is then 2
    // from can B along x and 14 from can A.
    Frames(35);
    EXPECT_EQ(Target(), &Find("Places/CanB"));

    ThePlayer().SetHandItem(&Get<game::PlainItem>("Targets/PetA"));
    EXPECT_FALSE(Arrow().IsShowing()) << "putting the poop away ends the search";
}

TEST_F(PlayerNavigationTest, APoopKeepsAnArrowThatAlreadyShowsAPlace) {
    ShowShelter();
    ThePlayer().SetHandItem(&NewPoop());
    EXPECT_EQ(Target(), &Find("Places/Shelter"));
    EXPECT_FALSE(Arrow().IsShowNearestTrashCan());
    // Emptying the hand ends only a search the poop began; a place shown by other means stays
    // until the scene changes.
    ThePlayer().SetHandItem(nullptr);
    EXPECT_TRUE(Arrow().IsShowing()) << "the shelter's arrow is not the poop's to hide";
    ThePlayer().OnSceneChanged();
    EXPECT_FALSE(Arrow().IsShowing());
}

TEST_F(PlayerNavigationTest, TheHintTellsWholeMetresAndFollowsTheLanguage) {
    ShowShelter();
    Frames(1);
    EXPECT_EQ(Arrow().HintText(), "Shelter (12m)") << "12.94 m is 12";
    const engine::Transform& arrow = *ThePlayer().Camera()->GetTransform().Find("Navigation/Arrow");
    // The arrow's own position is the origin of the direction: the shelter is 12.9 to the side and
    // 1 behind it, and both are at height 1.6.
    EXPECT_NEAR(arrow.Forward().x, 12.9f / std::hypot(12.9f, 1.0f), 1e-4f) << "level, towards the shelter";
    EXPECT_NEAR(arrow.Forward().y, 0.0f, 1e-4f);

    ASSERT_TRUE(Services().Terms().SetCurrentLanguage("German"));
    // No frame runs after the language change, so the hint and the text on the pad must be
    // rewritten by the change itself.
    EXPECT_EQ(Arrow().HintText(), "Tierheim (12m)");
    EXPECT_EQ(Get<engine::ui::Text>("Player/LookPad/Hint").GetText(), "Tierheim (12m)");
}

TEST_F(PlayerNavigationTest, NoTrashCanOutsideTheWorldShowsNothing) {
    Load("player_empty");
    ThePlayer().SetHandItem(&NewPoop());
    EXPECT_FALSE(Arrow().IsShowing());
}

}  // namespace
