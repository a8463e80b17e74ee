/*
 * Shows the privacy popup through the UI controller and checks its traces: a preference that
 * remembers the showing, events in the analytics log and the URL handed to the platform. The
 * preference decides whether a showing is reported, so one test sets it before the popup appears.
 */
#include "game/core/GameManager.h"
#include "game/ui/PetConstants.h"
#include "game/ui/PrivacyPolicyPopup.h"
#include "game/ui/UIController.h"
#include "tests/game/ui/UiGameTest.h"

using namespace engine;
using game::PrivacyPolicyPopup;

namespace {

class PrivacyPolicyPopupTest : public ui_game_test::UiGameTest {
protected:
    // The base class has already built the runtime when this body runs. Placing the HUD here gives
    // each test the UIController that Show() dereferences.
    PrivacyPolicyPopupTest() { Place("screens/hud.json"); }

    int ShownPref() { return Services().Prefs().GetInt(PrivacyPolicyPopup::PREF_IS_PRIVACY_POLICY_SHOWN); }
    void Show() {
        game::UIController::Instance()->ShowPrivacyPolicy();
        // Half a second is 30 frames at 60 a second, enough for the popup to take presses.
        Seconds(0.5f);
    }
};

TEST_F(PrivacyPolicyPopupTest, TheFirstShowingIsNotedOnce) {
    Show();
    EXPECT_EQ(ShownPref(), 1);
    EXPECT_NE(AnalyticsLog().find("EVENT_PRIVACY_POLICY_SHOWN"), std::string::npos);
}

TEST_F(PrivacyPolicyPopupTest, AnInstallationThatShowedItSendsNothing) {
    ASSERT_TRUE(Services().Prefs().SetInt(PrivacyPolicyPopup::PREF_IS_PRIVACY_POLICY_SHOWN, 1).IsOk());
    Show();
    EXPECT_EQ(AnalyticsLog().find("EVENT_PRIVACY_POLICY_SHOWN"), std::string::npos);
}

TEST_F(PrivacyPolicyPopupTest, TheLinkOpensThePrivacyPage) {
    Show();
    Press("HUD/PrivacyPopup/LinkButton");
    EXPECT_EQ(_openedUrls, std::vector<std::string>{game::PetConstants::PRIVACY_POLICY_URL});
    EXPECT_TRUE(Find("HUD/PrivacyPopup")->ActiveSelf()) << "the link leaves the popup up";
}

TEST_F(PrivacyPolicyPopupTest, AcceptingHidesThePopupAndTakesNoSecondPress) {
    Show();
    Press("HUD/PrivacyPopup/AcceptButton");
    std::string refusal;
    // No frame has run since the first press, so the popup is still on screen and the refusal must
    // come from the accept having been taken.
    EXPECT_FALSE(Ui().Click(*Find("HUD/PrivacyPopup/AcceptButton"), refusal)) << "fading out";
    Seconds(0.5f);
    EXPECT_FALSE(Find("HUD/PrivacyPopup")->ActiveSelf());
    EXPECT_FALSE(Ui().Click(*Find("HUD/PrivacyPopup/AcceptButton"), refusal));
    EXPECT_EQ(refusal, "is inactive");
    const std::string log = AnalyticsLog();
    // The first and the last occurrence share a position only when the log doesn't hold the event
    // twice.
    EXPECT_EQ(log.find("EVENT_PRIVACY_POLICY_ACCEPTED"), log.rfind("EVENT_PRIVACY_POLICY_ACCEPTED")) << "sent once";
}

}  // namespace
