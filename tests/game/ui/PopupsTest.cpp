/*
 * Works the HUD's popups as a player would, with clicks on controls, taps on list rows and the
 * back key, and checks what each leaves behind. Results are read from the hub's live settings, the
 * save file, the preferences, the analytics log and the recorded URLs. A click acts at once, but
 * panels appear and disappear over time, so the tests let frames run before they check whether a
 * closed panel is inactive. The settings test also starts a second game on the same data folder to
 * prove what was stored.
 */
#include "engine/input/InputService.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/HelpPanel.h"
#include "game/ui/RateUsPopup.h"
#include "game/ui/SettingsPanel.h"
#include "tests/game/ui/HudGameTest.h"

#include <filesystem>
#include <string>

using namespace engine;

namespace {

class PopupsTest : public hud_test::HudGameTest {
protected:
    // Reads the file from disk on each call, so the answer is what has been written so far and not
    // what the game holds in memory.
    std::string SaveFile() { return platform::test::ReadText(_folder.Path() / "save.json"); }
    // The press is only input state until a frame runs, so the frame here is what lets the HUD
    // react before the caller checks.
    void PressBackKey() {
        Rt().Service<InputService>()->State().PressBack();
        Frames(1);
    }
    std::string SettingsTitle() { return Get<ui::Text>("HUD/SettingsPanel/Title").GetText(); }
    // Opens the language list and taps its row for a language.
    void ChooseLanguage(int row) {
        Press("HUD/SettingsPanel/LanguageDropdown");
        GameObject* rows = Find("HUD/SettingsPanel/LanguageDropdown/List/Rows");
        ASSERT_NE(rows, nullptr);
        ASSERT_GT(rows->GetTransform().ChildCount(), row);
        // No frame has run since the list opened, so its rows are laid out here before a rectangle
        // is read from one of them.
        Ui().LayoutNow();
        const RectF r = rows->GetTransform().GetChild(row)->Owner().GetComponent<ui::RectTransform>()->ScreenRect();
        Tap({r.x + r.width / 2, r.y + r.height / 2});
    }
};

TEST_F(PopupsTest, SettingsApplyAtOnceAndAreSavedAsThePanelClosesAndRestoredAtTheNextStart) {
    Press("HUD/GameplayPanel/SettingsButton");
    Seconds(0.3f);
    ASSERT_TRUE(Find("HUD/SettingsPanel")->ActiveInHierarchy());
    // The slider has to start from the hub's current volume; this is checked before any value is
    // changed.
    EXPECT_FLOAT_EQ(Get<ui::Slider>("HUD/SettingsPanel/SoundSlider").Value(), Hub().AudioVolume());
    EXPECT_EQ(Get<ui::Dropdown>("HUD/SettingsPanel/LanguageDropdown").Options(),
              (std::vector<std::string>{"English", "German"}));

    Get<ui::Slider>("HUD/SettingsPanel/SoundSlider").SetValue(0.3f);
    Get<ui::Slider>("HUD/SettingsPanel/MusicSlider").SetValue(0.6f);
    Get<ui::Slider>("HUD/SettingsPanel/TouchSensitivitySlider").SetValue(4.0f);
    // No frame runs between the slider's change and this check, so the new volume must reach the
    // hub within SetValue itself.
    EXPECT_FLOAT_EQ(Hub().AudioVolume(), 0.3f) << "while the slider moves";
    ChooseLanguage(1);
    EXPECT_EQ(SettingsTitle(), "Einstellungen") << "every text re-translates at once";
    EXPECT_EQ(SaveFile().find("SavAudioVolume"), std::string::npos) << "nothing written before the panel closes";

    Press("HUD/SettingsPanel/CloseButton");
    Seconds(0.5f);
    EXPECT_FALSE(Find("HUD/SettingsPanel")->ActiveSelf());
    EXPECT_NE(SaveFile().find("SavAudioVolume"), std::string::npos);

    // The first game has to be gone before another opens the same data folder. Nothing in its
    // memory can then supply the values checked below.
    _harness.reset();
    testing_support::Harness restarted(testing_support::WithGame(
        {.contentRoot = testing_support::ShippedContentRoot(), .dataFolder = _folder.Path()}));
    ASSERT_TRUE(restarted.Services().Terms().LoadFolder(testing_support::ShippedContentRoot() + "/terms").IsOk());
    restarted.Rt().Scenes().LoadScene("start", LoadMode::Single);
    // Gives the start scene time to load and create its GameManager, which the next lines
    // dereference.
    restarted.Frames(120);
    EXPECT_FLOAT_EQ(game::GameManager::Instance()->AudioVolume(), 0.3f);
    EXPECT_FLOAT_EQ(game::GameManager::Instance()->MusicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(game::GameManager::Instance()->TouchSensitivity(), 4.0f);
    EXPECT_EQ(restarted.Services().Terms().CurrentLanguage(), "German");
}

TEST_F(PopupsTest, TheBackKeyAsksFirstAndYesSavesAndQuits) {
    PressBackKey();
    ASSERT_TRUE(Find("HUD/QuitApplicationPopup")->ActiveSelf());
    // A second press while the question is up must neither close it nor count as a yes.
    PressBackKey();
    EXPECT_TRUE(Find("HUD/QuitApplicationPopup")->ActiveSelf()) << "shown once, whatever the key does";

    Press("HUD/QuitApplicationPopup/NoButton");
    Seconds(0.5f);
    EXPECT_FALSE(Find("HUD/QuitApplicationPopup")->ActiveSelf());
    EXPECT_FALSE(Services().Quit().IsRequested());

    ThePlayer().UpdatePrimaryCurrency(123);
    // The balance is read back after the change, so the test doesn't depend on how many coins the
    // player starts with.
    const int coins = ThePlayer().PrimaryCurrency();
    PressBackKey();
    Press("HUD/QuitApplicationPopup/YesButton");
    EXPECT_TRUE(Services().Quit().IsRequested());
    EXPECT_NE(SaveFile().find(std::to_string(coins)), std::string::npos) << "the coins went into the save first";
}

// Where the HUD is hidden the back key used to open an unseen popup that silenced the music.
TEST_F(PopupsTest, AHiddenHudShowsNoScreenAndTheBackKeyDoesNothingThere) {
    Hud().SetEnabled(false);
    PressBackKey();
    EXPECT_FALSE(Find("HUD/QuitApplicationPopup")->ActiveSelf());
    // Both requests arrive while the HUD is disabled and must leave their panels inactive. The
    // rating request is remembered, and enabling the HUD shows it without a second call.
    Hud().ShowSettingsPanel(true);
    Hud().ShowRateUs();
    EXPECT_FALSE(Find("HUD/SettingsPanel")->ActiveSelf());
    EXPECT_FALSE(Find("HUD/RateUsPopup")->ActiveSelf());
    Hud().SetEnabled(true);
    EXPECT_TRUE(Find("HUD/RateUsPopup")->ActiveSelf()) << "the rating asked for while hidden waited";
    PressBackKey();
    EXPECT_TRUE(Find("HUD/QuitApplicationPopup")->ActiveSelf());
}

TEST_F(PopupsTest, ARatingMarksTheGameRatedAndOnlyFourStarsOrMoreOpenTheStore) {
    struct Case {
        int stars;
        bool opensStore;
    };
    // 0 means that no star is pressed before the rate button. 3 and 4 lie on either side of the
    // limit for opening the store.
    for (const Case& c : {Case{0, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
        // The recorded URLs and the rated mark outlast a round, so both are cleared to make the
        // checks below speak for this round alone.
        _openedUrls.clear();
        ASSERT_TRUE(Services().Prefs().SetInt(game::RateUsPopup::PREFS_APP_RATED, 0).IsOk());
        Hud().ShowRateUs();
        Frames(1);
        if (c.stars > 0) Press("HUD/RateUsPopup/Star" + std::to_string(c.stars));
        // Pressing a star also fills those below it: with 4 or 5 pressed, star 3 must be filled,
        // and with none pressed it must not.
        EXPECT_EQ(Find("HUD/RateUsPopup/Star3/Filled")->ActiveSelf(), c.stars >= 3) << c.stars;
        Press("HUD/RateUsPopup/RateButton");
        Seconds(0.5f);
        EXPECT_TRUE(game::RateUsPopup::IsAppRated()) << c.stars;
        EXPECT_EQ(_openedUrls.size(), c.opensStore ? 1u : 0u) << c.stars;
        if (c.opensStore) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test.
            EXPECT_EQ(_openedUrls[0].rfind("market://details?id=", 0), 0u);
        }
        EXPECT_FALSE(Find("HUD/RateUsPopup")->ActiveSelf());
    }
    EXPECT_NE(platform::test::ReadText(_folder.Path() / "analytics.jsonl").find("RATE"), std::string::npos);
}

TEST_F(PopupsTest, TheHelpPanelShowsEachQuestionOnceWithThePrivacyEntryLast) {
    // The second opening shows that rows aren't added again: it must still find 4 questions plus
    // the privacy entry, 5 children in all.
    for (int opening = 0; opening < 2; ++opening) {
        Press("HUD/GameplayPanel/HelpButton");
        Seconds(0.3f);
        const Transform& rows = Find("HUD/HelpPanel/Rows")->GetTransform();
        EXPECT_EQ(Get<game::HelpPanel>("HUD/HelpPanel").RowCount(), 4) << opening;
        EXPECT_EQ(rows.ChildCount(), 5) << opening;
        EXPECT_EQ(rows.GetChild(rows.ChildCount() - 1)->Owner().Name(), "PrivacyPolicyItem");
        Press("HUD/HelpPanel/CloseButton");
        Seconds(0.5f);
    }
    Press("HUD/GameplayPanel/HelpButton");
    Seconds(0.3f);
    Press("HUD/HelpPanel/Rows/PrivacyPolicyItem");
    // The list of URLs isn't cleared in this test, so a count of one also proves that the two
    // earlier openings opened no page.
    ASSERT_EQ(_openedUrls.size(), 1u);
}

}  // namespace
