/*
 * Checks the round menu of action buttons that opens around an item, from the arithmetic of the
 * button arc to complete use in a running HUD. The fixture puts an item in front of the player's
 * camera, and the tests open its menu through the HUD or the player, let the buttons grow, then
 * tap them by screen position. Closing has two stages: the item menu forgets its container at
 * once, while the container's object lives on until its buttons have shrunk. Menu() and Find()
 * therefore give different answers during that time.
 */
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/ui/ActionMenuContainer.h"
#include "game/ui/HamsterCageDoorAction.h"
#include "game/ui/ItemActionButton.h"
#include "game/ui/ItemMenu.h"
#include "game/world/items/hamster/HamsterCage.h"
#include "game/ui/HotBarMenu.h"
#include "engine/ui/Toggle.h"
#include "tests/game/ui/HudGameTest.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using game::ActionMenuContainer;

namespace {

// The middle of the row sits at half the offset, 200 / 2 = 100 degrees, and each step of the index
// takes off 35. The angle is 100 + ((count - 1) / 2 - index) * 35: the first of three gets 100 +
// 35 = 135, and the second of two gets 100 - 17.5 = 82.5.
TEST(ArcLayoutTest, ButtonsSpreadEvenlyAboutHalfTheOffset) {
    struct Case {
        int index, count;
        float degrees;
    };
    // The defaults: offset 200, 35 degrees apart, radius 300.
    for (const Case& c : {Case{0, 1, 100}, Case{0, 3, 135}, Case{1, 3, 100}, Case{2, 3, 65}, Case{1, 2, 82.5f}}) {
        const Vector2 at = ActionMenuContainer::ArcPosition(c.index, c.count, 200, 35, 300);
        const float radians = c.degrees * Mathf::DEG2RAD;
        EXPECT_NEAR(at.x, 300 * std::cos(radians), 1e-3f) << c.index << " of " << c.count;
        EXPECT_NEAR(at.y, -300 * std::sin(radians), 1e-3f) << "above the centre on a y-down screen";
    }
}

class RadialMenuTest : public hud_test::HudGameTest {
protected:
    // An item lying two metres in front of the player's eyes.
    game::Item& InFront(const std::string& name) {
        game::Item& item = Create(name);
        const Transform& eye = ThePlayer().Camera()->GetTransform();
        // Taken from the camera and not from the body, so the item lies in the middle of the view
        // whatever the player's height or direction.
        item.GetTransform().SetPosition(eye.Position() + eye.Forward() * 2.0f);
        item.Owner().SetActive(true);
        item.PlaceDown();
        return item;
    }
    // Null as soon as a menu is closed, even while its buttons are still shrinking on screen.
    ActionMenuContainer* Menu() { return Get<game::ItemMenu>("HUD/ItemMenu").CurrentMenu(); }
    // The menu's centre on screen.
    Vector2 MenuCentre(const ActionMenuContainer& menu) {
        // Layout is brought up to date first, so that the rectangle includes any move made since
        // the last one.
        Ui().LayoutNow();
        const RectF r = menu.Owner().GetComponent<ui::RectTransform>()->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    Vector2 OnScreen(const game::Item& item) {
        // The depth in z is dropped. What remains is in the same screen units as MenuCentre, so
        // the two can be compared directly.
        const Vector3 p = ThePlayer().Camera()->WorldToScreenPoint(item.GetTransform().Position());
        return {p.x, p.y};
    }
};

TEST_F(RadialMenuTest, AnItemsMenuPopsOutItsActionsAroundItAndFollowsIt) {
    game::Item& bowl = InFront("dog_food_bowl");
    // The amount label shows what is left over the capacity, so 2 in this bowl of 5 must read 2/5.
    bowl.SetCurrentAmount(2);
    Hud().ShowItemMenu(&bowl, true);
    ActionMenuContainer* menu = Menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->ActionButtons().size(), 2u) << "take in hand, put in backpack";
    EXPECT_EQ(Get<ui::Text>("HUD/ItemMenu/Amount").GetText(), "2/5");

    // One frame is enough to start the first button but not the second, whose width is still zero
    // because the buttons appear one after another.
    Frames(1);
    auto* second = dynamic_cast<game::ItemActionButton*>(menu->ActionButtons()[1]);
    EXPECT_EQ(second->Owner().GetComponent<ui::RectTransform>()->SizeDelta().x, 0.0f) << "the second waits its turn";
    Seconds(0.6f);
    for (size_t i = 0; i < 2; ++i) {
        auto* button = dynamic_cast<game::ItemActionButton*>(menu->ActionButtons()[i]);
        // The comparison is exact: the animation has to end on the final position itself and not
        // merely near it.
        EXPECT_EQ(button->Owner().GetComponent<ui::RectTransform>()->AnchoredPosition(), button->FinalPosition()) << i;
    }
    const Vector2 centre = MenuCentre(*menu);
    EXPECT_LT(Vector2::Distance(centre, OnScreen(bowl)), 1.0f);

    // Half a metre along the camera's right keeps the item's depth unchanged, so on screen it
    // moves sideways and the menu's x must grow.
    bowl.GetTransform().SetPosition(bowl.GetTransform().Position() + ThePlayer().Camera()->GetTransform().Right() * 0.5f);
    Frames(1);
    EXPECT_GT(MenuCentre(*menu).x, centre.x + 20) << "the menu follows the item across the screen";
    EXPECT_LT(Vector2::Distance(MenuCentre(*menu), OnScreen(bowl)), 1.0f);
}

TEST_F(RadialMenuTest, TheHandActionPicksTheItemUpIntoTheHandWithItsSlotSelected) {
    game::Item& ball = InFront("tennis_ball");
    ThePlayer().InteractWithObject(ball);
    ASSERT_NE(Menu(), nullptr) << "a tap within reach opens the menu";
    // The buttons start with no size, so a tap by position can land only after they have grown.
    Seconds(0.6f);
    Tap(CentreOf("HUD/RadialMenus/ActionMenuContainer/ItemActionButton"));
    EXPECT_EQ(ThePlayer().HandItem(), &ball);
    // Taking the item ends the interaction as well: the player lets go of it as the object of the
    // menu, and the menu closes.
    EXPECT_EQ(ThePlayer().InteractionObject(), nullptr);
    ASSERT_EQ(Inventory().HotBarItems().size(), 1u);
    EXPECT_TRUE(Get<ui::Toggle>("HUD/HotBar/Slots/Slot1").IsOn());
    EXPECT_FALSE(Find("HUD/ItemMenu")->ActiveSelf());
}

TEST_F(RadialMenuTest, AClosingMenuTakesNoClicksAndGoesOnceItsButtonsHaveShrunk) {
    game::Item& ball = InFront("tennis_ball");
    Hud().ShowItemMenu(&ball, true);
    EXPECT_FALSE(Find("HUD/ItemMenu/Amount")->ActiveSelf()) << "a ball has no amount to show";
    Seconds(0.6f);
    // Remembered while the menu is open, because the tap below has to hit the place where the
    // button was before it began to shrink.
    const Vector2 button = CentreOf("HUD/RadialMenus/ActionMenuContainer/ItemActionButton");
    Hud().ShowItemMenu(&ball, false);
    EXPECT_EQ(Menu(), nullptr) << "forgotten as soon as it closes";
    // No frame has run since closing, so the button is still at its full size here. The tap must
    // be refused because the menu is closing, not because it misses.
    Tap(button);
    EXPECT_EQ(ThePlayer().HandItem(), nullptr);
    EXPECT_TRUE(Inventory().HotBarItems().empty());
    ASSERT_NE(Find("HUD/RadialMenus/ActionMenuContainer"), nullptr) << "still shrinking";
    Seconds(0.8f);
    EXPECT_EQ(Find("HUD/RadialMenus/ActionMenuContainer"), nullptr);
}

TEST_F(RadialMenuTest, AMenuWithoutActionsWaitsOnlyTheButtonsAppearTime) {
    game::Item& pet = InFront("pet_cat");
    Hud().ShowItemMenu(&pet, true);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_TRUE(Menu()->ActionButtons().empty());
    Hud().ShowItemMenu(&pet, false);
    // With no button to shrink, the container is still there after 0.1 seconds and gone by 0.4 in
    // total. The menu with buttons above is given 0.8.
    Seconds(0.1f);
    EXPECT_NE(Find("HUD/RadialMenus/ActionMenuContainer"), nullptr);
    Seconds(0.3f);
    EXPECT_EQ(Find("HUD/RadialMenus/ActionMenuContainer"), nullptr);
}

// With the same offset for both, the state buttons lay over the trick buttons.
TEST_F(RadialMenuTest, TheShippedMenusStateAndTrickButtonsNeverOverlap) {
    auto* source = Rt().Service<AssetDatabase>()->Load<Template>("templates/ui/action_menu_container.json").ValueOr(nullptr);
    ASSERT_NE(source, nullptr);
    GameObject* made = Instantiate(*source, &Find("HUD/RadialMenus")->GetTransform());
    const ActionMenuContainer& menu = *made->GetComponent<ActionMenuContainer>();
    // The positions are button centres, so a distance of at least one button width means that
    // round buttons can touch at most.
    const float size = menu.ButtonsSize().x;
    // Covers 4 counts of states with 7 of tricks, 28 arrangements, including those where one or
    // both groups are empty.
    for (int states = 0; states <= 3; ++states) {
        for (int tricks = 0; tricks <= 6; ++tricks) {
            const std::vector<Vector2> at = menu.PetArcPositions(states, tricks);
            for (size_t a = 0; a < at.size(); ++a) {
                // Starting at a + 1 compares each pair once and no button with itself; nine
                // positions give 36 pairs.
                for (size_t b = a + 1; b < at.size(); ++b) {
                    EXPECT_GE(Vector2::Distance(at[a], at[b]), size) << states << " states, " << tricks << " tricks: " << a << "-" << b;
                }
            }
        }
    }
}

}  // namespace

namespace {

TEST_F(RadialMenuTest, TheCageDoorActionTogglesACagesDoorAndLeavesOtherItemsAlone) {
    game::Item& cage = InFront("hamster_cage");
    const std::vector<game::ItemAction*> actions = cage.GetAvailableActions();
    // The action is found by its type, so the test doesn't depend on where the door stands in the
    // cage's list.
    const auto door = std::find_if(actions.begin(), actions.end(), [](const game::ItemAction* action) {
        return dynamic_cast<const game::HamsterCageDoorAction*>(action) != nullptr;
    });
    ASSERT_NE(door, actions.end()) << "the cage's menu offers its door";
    // This cast isn't checked at run time: the item made from the hamster_cage name has to be a
    // HamsterCage.
    auto& typed = static_cast<game::HamsterCage&>(cage);
    // The starting state is read and not assumed. One Perform must give its opposite and a second
    // must bring it back.
    const bool opened = typed.IsCageOpened();
    (*door)->Perform(cage);
    EXPECT_NE(typed.IsCageOpened(), opened);
    (*door)->Perform(cage);
    EXPECT_EQ(typed.IsCageOpened(), opened);

    // The action came from the cage but is given the bowl. It must work on the item passed in, so
    // the cage's door stays as it was.
    game::Item& bowl = InFront("dog_food_bowl");
    (*door)->Perform(bowl);
    EXPECT_TRUE(bowl.Owner().ActiveSelf()) << "a bowl has no door: nothing happens";
    EXPECT_EQ(typed.IsCageOpened(), opened);
}

}  // namespace
