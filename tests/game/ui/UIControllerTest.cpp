/*
 * Exercises the controller through which the game opens the HUD's panels and menus. Two separate
 * locks on the hot bar run through these tests: its canvas group can refuse input, and its
 * selection can be blocked while input stays on. Menus use the first, while player interaction and
 * the backpack use the second. The remaining tests cover hiding the whole HUD, the back key and
 * the limits on its aspect ratio.
 */
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameManager.h"
#include "game/core/ShopSceneManager.h"
#include "game/ui/AspectRatioLimit.h"
#include "game/ui/HotBarMenu.h"
#include "game/ui/UIController.h"
#include "tests/game/ui/UiGameTest.h"

using namespace engine;
using game::UIController;

namespace {

class UIControllerTest : public ui_game_test::UiGameTest {
protected:
    // The base class is complete before this initialiser runs, so the runtime is there to place
    // the HUD in. A reference member has to be bound here and can't be set later.
    UIControllerTest() : _hud(Place("screens/hud.json")) {}

    UIController& Hud() { return *UIController::Instance(); }
    bool HotBarInteractable() { return Find("HUD/HotBar")->GetComponent<ui::CanvasGroup>()->Interactable(); }
    bool SelectionBlocked() { return Hud().HotBarMenu()->IsHotbarSelectionBlocked(); }

    GameObject& _hud;
};

TEST_F(UIControllerTest, DisablingTheHudKeepsItsObjectsActive) {
    Hud().SetEnabled(false);
    EXPECT_FALSE(_hud.GetComponent<ui::Canvas>()->Enabled());
    EXPECT_TRUE(Find("HUD/HotBar")->ActiveInHierarchy());
    // The draw list is looked at after a frame has run with the changed canvas, both here and
    // after enabling it again.
    Frames(1);
    EXPECT_TRUE(Ui().DrawList().empty());
    Hud().SetEnabled(true);
    Frames(1);
    EXPECT_FALSE(Ui().DrawList().empty());
}

TEST_F(UIControllerTest, MenusTakeTheHotBarsInputWhileShown) {
    // The menus accept a null item, which lets this test watch the hot bar without creating
    // anything in the world.
    Hud().ShowItemMenu(nullptr, true);
    EXPECT_TRUE(Find("HUD/ItemMenu")->ActiveSelf());
    EXPECT_FALSE(HotBarInteractable());
    Hud().ShowItemMenu(nullptr, false);
    EXPECT_TRUE(HotBarInteractable());

    Hud().ShowPetMenu(nullptr, true);
    EXPECT_FALSE(HotBarInteractable());
    // Hiding a menu that was never shown still gives the hot bar back.
    Hud().ShowPetMenu(nullptr, false);
    // The item menu is opened and a different menu is hidden, yet the hot bar is free again. The
    // last call decides, and open menus aren't counted.
    Hud().ShowItemMenu(nullptr, true);
    Hud().ShowStrayPetMenu(nullptr, false);
    EXPECT_TRUE(HotBarInteractable());
}

TEST_F(UIControllerTest, PlayerInteractionOnlyBlocksSelection) {
    Hud().EnablePlayerInteraction(false);
    EXPECT_TRUE(SelectionBlocked());
    EXPECT_TRUE(HotBarInteractable());
    Hud().EnablePlayerInteraction(true);
    EXPECT_FALSE(SelectionBlocked());
}

TEST_F(UIControllerTest, ClosingTheBackpackUnblocksSelectionOutsideTheShop) {
    Hud().ShowHideBackpack();
    EXPECT_TRUE(Find("HUD/Backpack")->ActiveSelf());
    EXPECT_TRUE(SelectionBlocked());
    Seconds(0.5f);
    Hud().ShowHideBackpack();
    // The block is lifted by the call itself, while the backpack's object stays active until its
    // animation has ended.
    EXPECT_FALSE(SelectionBlocked());
    Seconds(0.5f);
    EXPECT_FALSE(Find("HUD/Backpack")->ActiveSelf()) << "hidden through its disappear animation";
}

TEST_F(UIControllerTest, ClosingTheBackpackInTheShopKeepsSelectionBlocked) {
    // These two objects are what puts the controller in the shop; there, closing the backpack must
    // leave the block in place.
    Rt().CreateObject("Hub").AddComponent<game::GameManager>();
    Rt().CreateObject("Shop").AddComponent<game::ShopSceneManager>();
    Hud().ShowHideBackpack();
    Hud().ShowHideBackpack();
    EXPECT_TRUE(SelectionBlocked());
}

TEST_F(UIControllerTest, TheBackKeyOpensTheQuitPopup) {
    GameObject* quit = Find("HUD/QuitApplicationPopup");
    Frames(1);
    EXPECT_FALSE(quit->ActiveSelf());
    // The second press finds the popup already open and must not close it.
    for (int press = 0; press < 2; ++press) {
        Ui().Input().PressBack();
        Frames(1);
        EXPECT_TRUE(quit->ActiveSelf());
    }
    EXPECT_EQ(Rt().GetTime().TargetFrameRate(), 60);
}

TEST_F(UIControllerTest, TheAspectRatioIsClampedOnce) {
    auto* fitter = _hud.GetComponent<ui::AspectRatioFitter>();
    auto* limit = _hud.GetComponent<game::AspectRatioLimit>();
    using Mode = ui::AspectRatioFitter::AspectMode;
    struct Case {
        float width, height;
        bool enabled;
        Mode mode;
        float ratio;
    };
    // The limits are 1.666 and 1.78. 2400 / 1080 is about 2.22, too wide, so the height leads;
    // 1024 / 768 is about 1.33, too narrow, so the width leads; 1920 / 1080 is about 1.778 and
    // lies between them.
    const Case cases[] = {
        {2400, 1080, true, Mode::HeightControlsWidth, 1.78f},
        {1024, 768, true, Mode::WidthControlsHeight, 1.666f},
        {1920, 1080, false, Mode::None, 1.0f},
    };
    for (const Case& c : cases) {
        // Returns the fitter to a known state before each case. The last case then shows that a
        // screen within the limits leaves the fitter untouched.
        fitter->SetEnabled(false);
        fitter->SetMode(Mode::None);
        fitter->SetAspectRatio(1.0f);
        limit->Clamp(c.width, c.height);
        EXPECT_EQ(fitter->Enabled(), c.enabled) << c.width;
        EXPECT_EQ(fitter->Mode(), c.mode) << c.width;
        EXPECT_FLOAT_EQ(fitter->AspectRatio(), c.ratio) << c.width;
    }

    // A wide screen keeps the HUD at the widest ratio, centred.
    Ui().SetScreenSize(2400, 1080);
    limit->Clamp(2400, 1080);
    Ui().LayoutNow();
    const RectF rect = _hud.GetComponent<ui::RectTransform>()->ScreenRect();
    // 1080 * 1.78 is 1922.4 wide, which leaves 477.6 of the 2400 and so a margin of 238.8 on each
    // side.
    EXPECT_NEAR(rect.width, 1080 * 1.78f, 0.5f);
    EXPECT_NEAR(rect.x, (2400 - 1080 * 1.78f) / 2, 0.5f);
}

TEST_F(UIControllerTest, ScreensOpenThroughTheHub) {
    EXPECT_NE(Hud().GameplayPanel(), nullptr);
    Hud().ShowRateUs();
    EXPECT_TRUE(Find("HUD/RateUsPopup")->ActiveSelf());
    Hud().ShowShelterReward(50);
    EXPECT_TRUE(Find("HUD/ShelterRewardPopup")->ActiveSelf());
    Hud().ShowMiniGamePanel(true);
    EXPECT_TRUE(Find("HUD/MiniGamePanel")->ActiveSelf());
}

}  // namespace
