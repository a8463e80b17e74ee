/*
 * Tests the pet menu at two levels: the whole menu opened through the UI controller for an awake
 * pet, and single trick buttons made from their template with no menu around them. The pet's
 * level, the items in the inventory and running countdowns decide what a button shows, so each
 * test sets those up before the button gets its data. The last test ties both together by
 * comparing the opened menu's buttons with the layout its container computes.
 */
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/pets/LevelConfig.h"
#include "game/pets/PetSettings.h"
#include "game/ui/ActionMenuContainer.h"
#include "game/ui/PetActionButton.h"
#include "game/ui/PetMenu.h"
#include "game/ui/UIController.h"
#include "tests/game/pets/AwakePetsTest.h"

namespace {

constexpr const char* BONE = "defs/items/bone_treat.json";
constexpr const char* PARROT = "templates/pets/parrot.json";

class PetMenuTest : public pets_test::AwakePetsTest {
protected:
    engine::GameObject& MenuObject() {
        engine::GameObject* hud = Rt().Scenes().FindObject("HUD");
        EXPECT_NE(hud, nullptr);
        return hud->GetTransform().Find("PetMenu")->Owner();
    }
    game::PetMenu& Menu() { return *MenuObject().GetComponent<game::PetMenu>(); }
    // The path is relative to `root`, so the same helper serves the menu and a button that stands
    // outside the HUD.
    template <class T>
    T& Part(engine::GameObject& root, const char* path) {
        engine::Transform* found = root.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found->Owner().GetComponent<T>();
    }
    std::string LevelShown() { return Part<engine::ui::Text>(MenuObject(), "Window/Level").GetText(); }

    // Makes a button on its own and gives it the pet and the trick. The inventory and countdowns
    // should be in place before this call, because the tests read the button's state straight
    // after it, without running a frame.
    game::PetActionButton& Button(game::Pet& pet, const std::string& trick) {
        engine::GameObject* made = engine::Instantiate(Prefab("templates/ui/pet_action_button.json"));
        EXPECT_NE(made, nullptr);
        auto& button = *made->GetComponent<game::PetActionButton>();
        button.SetData(&pet, &Trick(trick));
        return button;
    }
    static bool Shown(game::PetActionButton& button, const char* path) {
        return button.Owner().GetTransform().Find(path)->Owner().ActiveSelf();
    }
    // The background sprite is how a button shows whether it can be used, so tests compare its
    // name.
    static std::string Background(game::PetActionButton& button) {
        return button.Owner().GetComponent<engine::ui::Image>()->Sprite();
    }
};

TEST_F(PetMenuTest, TheMenuShowsTheLevelPlusOneOrMaxAndItsBarsFollowThePet) {
    game::Pet& dog = AwakeDog(0);
    game::UIController::Instance()->ShowPetMenu(&dog, true);
    Frames(1);
    EXPECT_TRUE(MenuObject().ActiveSelf());
    EXPECT_EQ(LevelShown(), std::to_string(dog.Level() + 1));
    EXPECT_EQ(Part<engine::ui::Text>(MenuObject(), "Window/Name").GetText(), dog.PetName());
    dog.SetEnergy(40);
    dog.SetFood(70);
    Frames(1);
    // Energy and food run to 100 and the bars to 1, so 40 shows as about 0.4. The expected value
    // is read from the pet again, not taken from the number set, because a frame has passed and
    // the pet's needs may have moved.
    EXPECT_NEAR(Part<engine::ui::Slider>(MenuObject(), "Window/Energy").Value(), dog.Energy() / 100.0f, 1e-4f);
    EXPECT_NEAR(Part<engine::ui::Slider>(MenuObject(), "Window/Food").Value(), dog.Food() / 100.0f, 1e-4f);

    // Full experience is set before UpdateAdult, so that the update sees a pet that has reached
    // the end of its levels.
    dog.SetExperience(dog.PetSettings()->LevelConfig()->GetMaximalExperience());
    dog.UpdateAdult();
    Frames(1);
    EXPECT_EQ(LevelShown(), "max");
    EXPECT_FLOAT_EQ(Part<engine::ui::Slider>(MenuObject(), "Window/Loyalty").Value(), 1.0f);

    game::Pet& parrot = AwakePet(1, PARROT);
    game::UIController::Instance()->ShowPetMenu(&parrot, true);
    Frames(1);
    EXPECT_EQ(LevelShown(), "max") << "a parrot shows no levels";
}

TEST_F(PetMenuTest, ATrickButtonShowsWhatTheTrickNeedsAtThePetsLevel) {
    // The experience and `boneHeld` set up a case; the remaining fields are what the button must
    // then show.
    struct Case {
        float experience;
        bool boneHeld, interactable, levelShown, badgeShown;
        const char* badge;
    };
    // Dog thresholds 0, 100, 300: levels 1, 2, 3; the jump wants level 2 and, there, a bone.
    const Case cases[] = {
        {0, true, false, true, false, ""},
        {100, false, false, false, true, "images/ui/panel.png"},
        {100, true, true, false, true, "images/ui/slot.png"},
        {300, false, true, false, false, ""},
    };
    // Each case adopts its own dog in the next slot, 0 to 3, so no experience carries over between
    // cases.
    int slot = 0;
    // Row by row: at 0 the level is too low, so the required level shows and the held bone earns
    // no badge. At 100 the level suffices and the bone decides: without it the button is disabled
    // and the badge is on the panel sprite, with it the button works and the badge is on the slot
    // sprite. At 300 the dog is past the level that needs a bone, so the button works with no
    // badge.
    for (const Case& c : cases) {
        game::Pet& dog = AwakeDog(slot++, c.experience);
        // The inventory is shared by all cases, so the bone from the third row has to go before
        // the fourth, which expects none.
        Inventory().DestroyAllHotbarItems(Data(BONE));
        if (c.boneHeld) Give(BONE);
        game::PetActionButton& button = Button(dog, "dog_jump");
        EXPECT_EQ(button.IsInteractable(), c.interactable) << c.experience << " " << c.boneHeld;
        EXPECT_EQ(Background(button), c.interactable ? "images/ui/button.png" : "images/ui/panel.png") << c.experience;
        EXPECT_EQ(Shown(button, "RequiredLevel"), c.levelShown) << c.experience;
        // The label adds one, as the menu does for the pet's own level: a required level of 2
        // reads "3". The text is checked in every case, even where the label is hidden.
        EXPECT_EQ(Part<engine::ui::Text>(button.Owner(), "RequiredLevel/Level").GetText(), "3");
        EXPECT_EQ(button.IsRequireItem(), c.badgeShown) << c.experience;
        EXPECT_EQ(Shown(button, "ItemBadge"), c.badgeShown) << c.experience;
        if (c.badgeShown) {
            EXPECT_EQ(Part<engine::ui::Image>(button.Owner(), "ItemBadge").Sprite(), c.badge) << c.experience;
            EXPECT_EQ(Part<engine::ui::Image>(button.Owner(), "ItemBadge/ItemIcon").Sprite(), Data(BONE).Icon());
        }
    }
}

TEST_F(PetMenuTest, ARunningCountdownDisablesTheButtonUntilItEnds) {
    game::Pet& dog = AwakeDog(0);
    const game::PetAction& sit = Trick("dog_sit");
    // Added before the button is made, so the button finds the countdown already running when it
    // gets its data.
    dog.AddActionCountdown(sit.GUID(), 75.0f);
    game::PetActionButton& button = Button(dog, "dog_sit");
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_TRUE(Shown(button, "Countdown"));
    Frames(1);
    // One frame leaves 75 - 1/60, about 74.98 s; the fraction is cut off, giving 74 s or "1:14".
    EXPECT_EQ(Part<engine::ui::Text>(button.Owner(), "Countdown/Time").GetText(), "1:14") << "75 s less a frame";
    // With the frame already run, this passes the end of the 75 s.
    Seconds(75.0f);
    EXPECT_TRUE(button.IsInteractable()) << "usable again without reopening the menu";
    EXPECT_FALSE(Shown(button, "Countdown"));
}

TEST(PetActionButtonFormat, CountdownsShowMinutesAndSecondsAndHoursFromAnHourOn) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // Fractions are dropped, never rounded up: 59.9 stays "0:59" and 3599.9 stays "59:59". Hours
    // appear from exactly 3600 on, and minutes are then padded: 3725 = 3600 + 2 * 60 + 5 gives
    // "1:02:05".
    for (const Case c : {Case{75, "1:15"}, Case{59.9f, "0:59"}, Case{0, "0:00"}, Case{3599.9f, "59:59"},
                         Case{3600, "1:00:00"}, Case{3725, "1:02:05"}}) {
        EXPECT_EQ(game::PetActionButton::FormatCountdown(c.seconds), c.shown) << c.seconds;
    }
}

}  // namespace

namespace {

TEST_F(PetMenuTest, TheMenuOpensAButtonPerStateActionThenPerTrickSizedByWhetherItIsUsable) {
    game::Pet& dog = AwakeDog(0);
    game::UIController::Instance()->ShowPetMenu(&dog, true);
    Frames(1);
    game::ActionMenuContainer* menu = Menu().CurrentMenu();
    ASSERT_NE(menu, nullptr);
    const auto states = static_cast<int>(dog.GetStateActions().size());
    const auto tricks = static_cast<int>(dog.GetActions().size());
    ASSERT_GT(states, 0);
    ASSERT_GT(tricks, 0);
    // The expected places come from the container itself, given the two counts. The test therefore
    // checks that every button gets its own place in order, not the shape of the arc.
    const std::vector<engine::Vector2> arc = menu->PetArcPositions(states, tricks);
    const std::vector<game::IActionButton*> buttons = menu->ActionButtons();
    // Must hold before the loop, which uses the same index for both lists.
    ASSERT_EQ(buttons.size(), arc.size());
    int small = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The container hands out its buttons as an interface, so the cast also proves that each
        // one is a pet action button.
        auto* button = dynamic_cast<game::PetActionButton*>(buttons[i]);
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->FinalPosition(), arc[i]) << i;
        // A usable button gets the container's normal size, an unusable one 140 by 140.
        const engine::Vector2 size = button->IsInteractable() ? menu->ButtonsSize() : engine::Vector2{140, 140};
        EXPECT_EQ(button->FinalSize(), size) << i;
        small += button->IsInteractable() ? 0 : 1;
    }
    // Makes sure the loop met at least one unusable button, so the small size was really checked.
    EXPECT_GT(small, 0) << "a level-1 dog cannot jump yet";

    game::UIController::Instance()->ShowPetMenu(&dog, false);
    // `menu` can still be used here: the container lives on while it shrinks, although the pet
    // menu has already let go of it.
    EXPECT_TRUE(menu->IsClosing());
    EXPECT_EQ(Menu().CurrentMenu(), nullptr) << "forgotten as soon as it closes";
    // Taken while the object still exists; unlike the raw pointer, the reference reads as null
    // once the object is destroyed, so it can be checked after the wait.
    engine::Ref<engine::GameObject> closing(&menu->Owner());
    Seconds(2.0f);
    EXPECT_EQ(closing.Get(), nullptr) << "it shrank away and destroyed itself";
}

}  // namespace
